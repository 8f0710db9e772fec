#pragma once

#include <memory>

#include "core/ObjectPool.h"
#include "core/Singletons.h"

namespace Engine {
class Template;
}

namespace Lumo {

class DecorationUIItemController;
class PhotoStudioScaleUI;

using DecorationHandle = PoolHandle<Ref<DecorationUIItemController>>;

/// Keeps the idle widgets of stickers and speech bubbles, and the scale panel that they share.
class DecorationItemManager : public SceneSingleton<DecorationItemManager> {
public:
    Lumo::PhotoStudioScaleUI& PhotoStudioScaleUI() const;
    DecorationHandle GetDecorationUIItem() { return _decorationUIPool.Take(); }
    /// Destroys the idle widgets beyond the initial count.
    void Reset() { _decorationUIPool.Reset(); }

protected:
    void OnStarted() override;

private:
    std::shared_ptr<Template> _ecorationUItTemplate;
    Ref<Node> _objectParentTransform;
    int _defaultCreateCount = 20;
    int _expandCreateCount = 2;
    ObjectPool<Ref<DecorationUIItemController>> _decorationUIPool;
    Ref<Lumo::PhotoStudioScaleUI> _photoStudioScaleUI;

    REFLECTED(DecorationItemManager)
};

}  // namespace Lumo
