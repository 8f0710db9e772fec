#pragma once

#include "engine/reflect/Enum.h"

namespace Engine {

/// How a tween's progress is bent. Stored data uses these numbers.
enum class Ease {
    None,
    Linear,
    OutQuad,
    InQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBounce,
    OutBounce,
    InOutBounce,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    Spring,
    Shake,
    Punch,
    Once,
    Clamp,
    PingPong,
    Curve
};
DESCRIBE_ENUM(Ease, None, Linear, OutQuad, InQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart,
              InOutQuart, InQuint, OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo, InCirc,
              OutCirc, InOutCirc, InBounce, OutBounce, InOutBounce, InBack, OutBack, InOutBack, InElastic, OutElastic,
              InOutElastic, Spring, Shake, Punch, Once, Clamp, PingPong, Curve)

/// The share of the way covered at progress `t`, from 0 to 1. Shake and punch swing out and come back to 0.
float Eased(Ease ease, float t);

}  // namespace Engine
