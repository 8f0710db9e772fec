/*
 * Adds up sideways drags in `_rotateY` and writes the sum to the object; SetRotation reloads it,
 * so a drag goes on from there.
 */
#include "ui/drag/DragRotateDecorationObject.h"

#include "engine/reflect/Describe.h"
#include "ui/hub/Hub.h"

namespace Lumo {

DESCRIBE(DragRotateDecorationObject, CommonBehaviour) {
    MEMBERS(_rotateObject, _rotateRate);
}

Quat DragRotateDecorationObject::CurrentRotation() const {
    return _rotateObject ? _rotateObject->LocalRotation() : Quat(1, 0, 0, 0);
}

void DragRotateDecorationObject::SetRotation(const Quat& rotation) {
    const Quat unit = glm::normalize(rotation);
    _rotateY = ToEuler(unit).y;
    if (_rotateObject) _rotateObject->SetLocalRotation(unit);
}

void DragRotateDecorationObject::OnDrag(const PointerEvent& event) {
    if (Hub::IsShowing(MainType::Deco)) return;
    // At the default rate, 50 pixels to the right take 5 degrees off.
    _rotateY -= event.delta.x * _rotateRate;
    if (_rotateObject) _rotateObject->SetLocalEuler({0, _rotateY, 0});
}

}  // namespace Lumo
