#pragma once

#include "core/CommonBehaviour.h"
#include "engine/scene/Event.h"
#include "engine/widgets/input/PointerEvent.h"

namespace Lumo {

/// Holds an object's scale. The studio's slider changes it; a drag does not.
class DragScaleDecorationObject : public CommonBehaviour, public DragHandler {
public:
    /// Back to scale one.
    void Initialized();
    Vec3 CurrentScale() const;
    void SetScale(Vec3 scale);
    float MaxScale() const { return _scaleMax; }
    void SetMaxScale(float scale) { _scaleMax = scale; }

    Event<float> ChangeScaleCallback;

protected:
    void OnCreated() override { SetEnabled(false); }

private:
    Ref<Node> _scaleObject;
    float _scaleMin = 1, _scaleMax = 1;
    float _scaleRate = 0;

    REFLECTED(DragScaleDecorationObject)
};

}  // namespace Lumo
