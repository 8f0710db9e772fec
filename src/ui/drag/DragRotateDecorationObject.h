#pragma once

#include "core/CommonBehaviour.h"
#include "engine/widgets/input/PointerEvent.h"

namespace Lumo {

/// Turns an object about its up axis under a sideways drag, on every page but the photo studio.
class DragRotateDecorationObject : public CommonBehaviour, public DragHandler {
public:
    void Initialized() { SetRotation({1, 0, 0, 0}); }
    /// The local rotation of the turned object.
    Quat CurrentRotation() const;
    /// The next drag goes on from here. A quaternion of all zeros is no rotation.
    void SetRotation(const Quat& rotation);

    void OnDrag(const PointerEvent& event) override;

private:
    Ref<Node> _rotateObject;
    /// Degrees a pixel.
    float _rotateRate = 0.1f;
    float _rotateY = 0;

    REFLECTED(DragRotateDecorationObject)
};

}  // namespace Lumo
