#include "runway/grades/LevelupGaugeAnimation.h"

#include <cmath>

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/WidgetRect.h"

namespace Lumo {

DESCRIBE(LevelupGaugeAnimation, CommonBehaviour) {
    MEMBERS(_rectTransform, _speed);
}

void LevelupGaugeAnimation::OnCreated() {
    if (!_rectTransform) _rectTransform = &GetRect();
    _endWidth = _rectTransform->Size().x / 2;
    _startPos.x = -_endWidth;
    _endPos.x = _endWidth;
}

void LevelupGaugeAnimation::OnFrame() {
    const auto time = static_cast<float>(std::fmod(Time::RealNow() * _speed, 1.0));
    _rectTransform->GetNode().SetLocalPosition(Lerp(_startPos, _endPos, _positionCurve.Evaluate(time)));
    _rectTransform->SetSize({Lerp(_startWidth, _endWidth, _WidthCurve.Evaluate(time)), _rectTransform->Size().y});
}

}  // namespace Lumo
