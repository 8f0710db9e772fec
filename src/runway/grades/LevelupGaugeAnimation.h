#pragma once

#include "core/CommonBehaviour.h"
#include "engine/tween/Curve.h"

namespace Engine {
class Image;
}

namespace Lumo {

/// A shine that crosses the filled part of a gauge again and again, swelling and shrinking on its way. An empty gauge
/// does not shine.
class LevelupGaugeAnimation : public CommonBehaviour {
protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    /// The shine, at first as wide as the gauge. By default its own rectangle.
    Ref<WidgetRect> _rectTransform;
    /// The gauge's fill, as wide as the shine's rectangle. Without it the shine crosses the whole rectangle.
    Ref<Image> _fillImage;
    /// Crossings a second.
    float _speed = 1.1f;

    Curve _positionCurve{{{0, 0, 1, 1}, {1, 1, 1, 1}}};
    Curve _WidthCurve{{{0, 0, -0.01961319f, 2.5f}, {0.4f, 1, 2.5f, -1.66667f}, {1, 0, -1.66667f, 0}}};
    Vec3 _startPos{0}, _endPos{0};
    float _startWidth = 0, _endWidth = 0;

    REFLECTED(LevelupGaugeAnimation)
};

}  // namespace Lumo
