#pragma once

#include "core/CommonBehaviour.h"
#include "core/scene/IPopUp.h"
#include "engine/tween/Ease.h"

namespace Lumo {

enum class MoveObjectState { None, Appear, Disappear };

/// A panel that slides between its place in the layout and a hidden place, and is known to the scene while it shows.
class AppearDisappearMoveObject : public CommonBehaviour, public IAppearDisappearObject {
public:
    /// An `actionTime` of -1 is the default time. Asked for the state it is in, it does nothing and calls nobody.
    void AppearAction(float actionTime = -1, float delayTime = 0, std::function<void()> doneCallback = {});
    void DisAppearAction(float actionTime = -1, float delayTime = 0, std::function<void()> doneCallback = {});
    /// Without moving.
    void SetState(MoveObjectState state);

    bool IsAction() const { return _isAction; }
    bool IsAppear() const { return _state == MoveObjectState::Appear; }
    Ease TweenType() const { return _tweenType; }
    float DuRationTime() const { return _defaultMoveTime; }

    float DurationTime() const override { return _defaultMoveTime; }
    void AddInterface() override;
    void RemoveInterface() override;
    void DisAppear(bool) override { DisAppearAction(); }

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void Slide(MoveObjectState state, float actionTime, float delayTime, std::function<void()> doneCallback);
    /// 0 is the place in the layout, 1 the hidden one.
    void Place(float hidden);

    Vec3 _disAppearPosition;
    Ease _tweenType = Ease::Linear;
    float _defaultMoveTime = 0.2f;
    bool _startDisAppear = false;
    std::vector<Ref<Node>> _directOnOffObj;
    bool _ignoreTimeScale = false;
    Vec3 _originePos;
    bool _isAction = false;
    MoveObjectState _state = MoveObjectState::None;

    REFLECTED(AppearDisappearMoveObject)
};

}  // namespace Lumo
