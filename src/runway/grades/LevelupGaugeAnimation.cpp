/*
 * Moves and resizes a shine each frame, from the real clock and two curves, scaled by the gauge's
 * fill.
 */
#include "runway/grades/LevelupGaugeAnimation.h"

#include <cmath>

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/WidgetRect.h"
#include "engine/widgets/graphics/Image.h"

namespace Lumo {

DESCRIBE(LevelupGaugeAnimation, CommonBehaviour) {
    MEMBERS(_rectTransform, _fillImage, _speed);
}

void LevelupGaugeAnimation::OnCreated() {
    if (!_rectTransform) _rectTransform = &GetRect();
    // Measured once, because `OnFrame` overwrites the width. A width of 200 gives a path from -100
    // to 100.
    _endWidth = _rectTransform->Size().x / 2;
    _startPos.x = -_endWidth;
    _endPos.x = _endWidth;
}

void LevelupGaugeAnimation::OnFrame() {
    const auto time = static_cast<float>(std::fmod(Time::RealNow() * _speed, 1.0));
    // The whole crossing is drawn in to the filled share, from the gauge's left end.
    const float filled = _fillImage ? _fillImage->Fill() : 1;
    const Vec3 along = Lerp(_startPos, _endPos, _positionCurve.Evaluate(time));
    // At half fill, the middle of that path, 0, is drawn in to -50.
    _rectTransform->GetNode().SetLocalPosition(_startPos + (along - _startPos) * filled);
    const float width = Lerp(_startWidth, _endWidth, _WidthCurve.Evaluate(time)) * filled;
    _rectTransform->SetSize({width, _rectTransform->Size().y});
}

}  // namespace Lumo
