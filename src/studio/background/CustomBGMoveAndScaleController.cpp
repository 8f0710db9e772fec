/*
 * Turns pointer events into the position, scale and rotation of a picked picture. A check
 * rectangle shares its size, position and scale but not its rotation, and a move is tested on that
 * rectangle before either node is placed. A drag event with at most one finger moves the pair and
 * one with two fingers scales it.
 */
#include "studio/background/CustomBGMoveAndScaleController.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/input/Pointers.h"
#include "ui/drag/DragBounds.h"
#include "ui/layout/RectExtensions.h"

namespace Lumo {

namespace {

constexpr float ScalePerPixel = 0.01f;

}  // namespace

DESCRIBE(CustomBGMoveAndScaleController, CommonBehaviour) {
    MEMBERS(_checkRect, _customBG, _scaleMin, _scaleMax, _outsideCheckObject, _outsideOverlapsObject, _rotateZValue,
            OnClickRotate);
}

void CustomBGMoveAndScaleController::SetCustomBG(const std::shared_ptr<Sprite>& picture) {
    // The width is fitted and the height follows: on a node 1000 wide, a 2000 by 1500 picture
    // becomes 1000 by 750. No picture gives size zero.
    const Vec2 size = picture ? picture->size * (GetRect().Size().x / picture->size.x) : Vec2(0);
    _customBG->SetSprite(picture);
    for (WidgetRect* rect : {_checkRect.Get(), &_customBG->GetRect()}) {
        rect->SetSize(size);
        rect->GetNode().SetLocalPosition(Vec3(0));
    }
    SetScaleRate(1);
    _customBG->GetNode().SetLocalEuler(Vec3(0));
    // The count goes back with the angle, or the first tap on a new picture would continue from
    // the old turns.
    _rotateClickCount = 0;
}

Rect CustomBGMoveAndScaleController::WolrdRect() const {
    return RectExtensions::WorldRect(_customBG->GetRect());
}

void CustomBGMoveAndScaleController::OnBeginDrag(const PointerEvent& event) {
    Grab(event);
}

void CustomBGMoveAndScaleController::OnDrag(const PointerEvent& event) {
    const int fingers = Pointers::TouchCount();
    // The first such event after a pinch only renews the grab offset; the picture moves from the
    // next one on.
    if (fingers <= 1) _wasPinched ? Grab(event) : Move(event);
    if (fingers == 2) Pinch();
    _wasPinched = fingers > 1;
}

bool CustomBGMoveAndScaleController::Follow(const PointerEvent& event) {
    const std::optional<Vec3> point = event.WorldPointOn(_customBG->GetNode());
    // A miss keeps the last point.
    _globalMousePos = point.value_or(_globalMousePos);
    return point.has_value();
}

void CustomBGMoveAndScaleController::Grab(const PointerEvent& event) {
    // With the finger at x 5 and the rectangle at 3 the offset is 2, so a finger at 9 asks for 7.
    if (Follow(event)) _offSetPos = _globalMousePos - _checkRect->GetNode().Position();
}

void CustomBGMoveAndScaleController::Move(const PointerEvent& event) {
    if (!Follow(event)) return;
    const Vec3 to = _globalMousePos - _offSetPos;
    const DragBounds bounds{_outsideCheckObject.Get(), _outsideOverlapsObject.Get()};
    if (!bounds.MayMove(*_checkRect, to, _globalMousePos)) return;
    _checkRect->GetNode().SetPosition(to);
    _customBG->GetNode().SetPosition(to);
}

void CustomBGMoveAndScaleController::Pinch() {
    const Pointers::Touch &first = Pointers::Touches()[0], &second = Pointers::Touches()[1];
    // Position less delta is where each finger was before. Fingers that went from 150 to 200 apart
    // give a spread of 50, which adds 0.5 to the scale before clamping.
    const float before = glm::distance(first.position - first.delta, second.position - second.delta);
    const float spread = glm::distance(first.position, second.position) - before;
    SetScaleRate(std::clamp(_scaleRate + spread * ScalePerPixel, _scaleMin, _scaleMax));
}

void CustomBGMoveAndScaleController::SetScaleRate(float scale) {
    _scaleRate = scale;
    _checkRect->GetNode().SetLocalScale(Vec3(scale));
    _customBG->GetNode().SetLocalScale(Vec3(scale));
}

void CustomBGMoveAndScaleController::OnClickRotate() {
    // The angle is worked out from the count, not added to the current one: at -90 a tap, the
    // third tap sets -270.
    _customBG->GetNode().SetLocalEuler({0, 0, _rotateZValue * static_cast<float>(++_rotateClickCount)});
}

}  // namespace Lumo
