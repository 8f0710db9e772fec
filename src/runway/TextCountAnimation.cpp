/*
 * Animates a number from the last value shown to a new one. SetCount() stores the target and
 * starts a tween from 0 to 1, ShowProgress() draws each step, and UpdateEnd() settles on the
 * target, which becomes the start of the next count.
 */
#include "runway/TextCountAnimation.h"

#include "core/text/TextFormat.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/graphics/Text.h"

namespace Lumo {

DESCRIBE(TextCountAnimation, CommonBehaviour) {
    MEMBERS(_animationText, _sclaeCurve, viewZero, _useComma, _usePlusMark, _valueChangeAnimation, _animationTime,
            _scaleRate);
}

void TextCountAnimation::Initialize() {
    // The scale must be read before UpdateEnd(), which writes it back to the node.
    if (_animationText) _orgScale = _animationText->GetNode().LocalScale();
    _currentValue = 0;
    UpdateEnd();
}

void TextCountAnimation::SetCount(int count) {
    if (!_animationText) return;
    // Ending the running count moves _prevValue to its target, so the new count starts there.
    if (_updateTween) UpdateEnd();
    _currentValue = count;
    // With nothing to animate, the value appears at once.
    if (_animationTime <= 0 || !_valueChangeAnimation || count == _prevValue) return UpdateEnd();

    _updateTween = &Tweens::Float(*this, 0, 1, _animationTime, [this](float progress) { ShowProgress(progress); });
    _updateTween->OnComplete([this] { UpdateEnd(); });
}

void TextCountAnimation::ShowProgress(float progress) {
    const float swell = _sclaeCurve.Evaluate(progress) * _scaleRate;
    _animationText->GetNode().SetLocalScale(_orgScale + Vec3(swell, swell, 0));
    // The difference is taken in double, where it cannot overflow an int. From 100 to 250, a
    // progress of 0.5 shows 175.
    SetCountText(static_cast<int>(_prevValue + (static_cast<double>(_currentValue) - _prevValue) * progress));
}

void TextCountAnimation::UpdateEnd() {
    Tweens::Clear(_updateTween);
    _prevValue = _currentValue;
    SetCountText(_currentValue);
    if (_animationText) _animationText->GetNode().SetLocalScale(_orgScale);
}

void TextCountAnimation::SetCountText(int count) {
    if (!_animationText) return;
    if (count == 0 && !viewZero) return _animationText->SetText("");
    const std::string digits = _useComma ? TextFormat::ToString(count, "n0") : std::to_string(count);
    // Only values above zero get the plus sign.
    _animationText->SetText(_usePlusMark && count > 0 ? "+" + digits : digits);
}

}  // namespace Lumo
