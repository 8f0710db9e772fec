/*
 * Keeps the scale on the target node itself, so without a node reads give one and writes do
 * nothing.
 */
#include "ui/drag/DragScaleDecorationObject.h"

#include "engine/reflect/Describe.h"

namespace Lumo {

DESCRIBE(DragScaleDecorationObject, CommonBehaviour) {
    MEMBERS(_scaleObject, _scaleMin, _scaleMax);
}

void DragScaleDecorationObject::Initialized() {
    SetScale(Vec3(1));
    _scaleRate = _scaleMin;
    ChangeScaleCallback.Raise(_scaleRate);
}

Vec3 DragScaleDecorationObject::CurrentScale() const {
    return _scaleObject ? _scaleObject->LocalScale() : Vec3(1);
}

// Neither clamps to the limits nor raises ChangeScaleCallback.
void DragScaleDecorationObject::SetScale(Vec3 scale) {
    if (_scaleObject) _scaleObject->SetLocalScale(scale);
}

}  // namespace Lumo
