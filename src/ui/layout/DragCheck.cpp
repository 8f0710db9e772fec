/*
 * Turns pointer positions into steps along one axis and passes them to the rate and position
 * callbacks.
 */
#include "ui/layout/DragCheck.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"

namespace Lumo {

DESCRIBE(DragCheck, CommonBehaviour) {
    MEMBERS(_checkEvent, _distance, _defaultResolution);
}

void DragCheck::OnCreated() {
    // With the horizontal defaults, a screen 2560 wide doubles the distance from 100 to 200.
    _distance *= Screen::Size().x / _defaultResolution[Axis()];
}

void DragCheck::OnEndDrag(const PointerEvent& event) {
    _endPos = {event.position, 0};
    CheckEvent(_endPos);
    if (DragdoneCallback) DragdoneCallback();
}

void DragCheck::CheckEvent(Vec3 checkPos) {
    // The exchange makes this position the start of the next step.
    const float delta = (checkPos - std::exchange(_beginPos, checkPos))[Axis()];
    if (RateCallback) RateCallback(delta / _distance);
    if (PosCallback) PosCallback(delta / _canvasDistance);
}

}  // namespace Lumo
