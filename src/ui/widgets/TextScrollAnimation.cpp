/*
 * Scrolls a text and its copy through the mask at the same speed, one following the other at a
 * fixed distance. Each frame first checks that the text is too wide, then makes the copy if there
 * is none, and either restarts both after a change of width or moves both by one step.
 */
#include "ui/widgets/TextScrollAnimation.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/WidgetRect.h"
#include "engine/widgets/graphics/Text.h"

namespace Lumo {

DESCRIBE(TextScrollAnimation, Component) {
    MEMBERS(_originObject, direction, _moveSpeed);
}

namespace {

void SetAnchoredX(WidgetRect& rect, float x) {
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

}  // namespace

void TextScrollAnimation::OnFrame() {
    if (!IsActiveAnimation()) return;
    if (!_cloneText) CreateClone();
    if (CheckChange()) {
        _cloneText->SetText(_originObject->GetText());
        return ResetPosition();
    }
    const float step = Time::Delta() * _moveSpeed * Direction();
    MoveRect(_originObject->GetRect(), step, _resetPosition);
    MoveRect(_cloneText->GetRect(), step, _resetPosition);
}

bool TextScrollAnimation::IsActiveAnimation() {
    if (GetRect().Size().x <= _originObject->GetRect().Size().x) return true;
    // The text may have stopped anywhere in its run, so it goes back to the start.
    SetAnchoredX(_originObject->GetRect(), 0);
    if (_cloneText) _cloneText->GetNode().Destroy();
    return false;
}

void TextScrollAnimation::CreateClone() {
    if (!_cloneText) _cloneText = _originObject->GetNode().Clone(&GetNode()).Get<Text>();
    _cloneText->SetText(_originObject->GetText());
    ResetPosition();
}

bool TextScrollAnimation::CheckChange() {
    // Stores the new size and compares widths only. When the mask's width has changed, the text's
    // size is not looked at until the next call.
    const auto changed = [](Vec2& known, Vec2 size) { return std::exchange(known, size).x != size.x; };
    return changed(preMaskRectSize, GetRect().Size()) || changed(preTextRectSize, _originObject->GetRect().Size());
}

void TextScrollAnimation::ResetPosition() {
    WidgetRect& origin = _originObject->GetRect();
    // The distance between the two texts. A mask of 200 and a text of 300 at scale 1 give 100 +
    // 300 = 400, so when running left the copy starts at +400.
    limitPositionX = GetRect().Size().x * _spacingRatio + origin.Size().x * origin.GetNode().LocalScale().x;
    _resetPosition = {-Direction() * limitPositionX, origin.AnchoredPosition().y};
    SetAnchoredX(origin, 0);
    if (_cloneText) _cloneText->GetRect().SetAnchoredPosition(_resetPosition);
}

void TextScrollAnimation::MoveRect(WidgetRect& target, float addPosX, Vec2 resetPosition) const {
    const float x = target.AnchoredPosition().x + addPosX;
    // With a limit of 400, a text at -399 that moves by -2 would reach -401 and is put back at
    // +400, behind the other one.
    SetAnchoredX(target, std::abs(x) > limitPositionX ? resetPosition.x : x);
}

}  // namespace Lumo
