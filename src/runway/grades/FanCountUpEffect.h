#pragma once

#include "core/ObjectPool.h"
#include "core/Singletons.h"
#include "ui/PopUp.h"

namespace Lumo {

/// The hearts of `FanCountUpEffect`, made once when the hub starts.
class FanCountEffectObjectPool : public SceneSingleton<FanCountEffectObjectPool> {
public:
    /// The heart is inactive.
    PoolHandle<Ref<Node>> TakeObject() { return _heartEffectPool.Take(); }
    void Reset() { _heartEffectPool.Reset(); }

protected:
    void OnStarted() override;

private:
    Ref<Node> baseObj, createTransform;
    int _defaultCreateCount = 100;
    int _expandCreateCount = 20;

    ObjectPool<Ref<Node>> _heartEffectPool;

    REFLECTED(FanCountEffectObjectPool)
};

/// After a show, a heart for every ten new fans flies to the counter. It never joins the pop-up stack.
class FanCountUpEffect : public PopUp {
public:
    /// Takes the fans that the last show added. The caller closes it afterwards.
    Routine OpenPop();
    void Close() { SetVisible(false); }
    void ClosePop() { Close(); }
    void ClosePopUp(bool) override { Close(); }

private:
    void LaunchHeart() const;

    /// The hearts fly to its lower left corner.
    Ref<WidgetRect> _endRect;
    Ref<Node> _fanparents;
    float _waitTime = 2;

    int _addFancount = 0;

    REFLECTED(FanCountUpEffect)
};

}  // namespace Lumo
