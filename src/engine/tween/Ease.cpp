#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// A ball dropped from a height of 1 that keeps half its speed at each of three bounces.
float Bounce(float t) {
    float time = t * 2.75f - 1;
    if (time < 0) return (time + 1) * (time + 1);
    float half = 0.5f;
    for (; time > 2 * half && half > 0.2f; half /= 2) time -= 2 * half;
    return 1 - half * half + (time - half) * (time - half);
}

/// The accelerating form of each family, named by its `In` member.
float In(Ease family, float t) {
    switch (family) {
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::InExpo: return (std::exp2(10 * t) - 1) / 1023;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InBounce: return 1 - Bounce(1 - t);
        case Ease::InBack: return t * t * (2.7f * t - 1.7f);
        default: return (std::exp2(10 * t) - 1) / 1023 * std::cos((1 - t) * 2 * Pi / 0.3f);
    }
}

float Out(Ease family, float t) {
    return 1 - In(family, 1 - t);
}

float InOut(Ease family, float t) {
    return t < 0.5f ? In(family, 2 * t) / 2 : 0.5f + Out(family, 2 * t - 1) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::OutQuad: return Out(Ease::InQuad, t);
        case Ease::InQuad: return In(Ease::InQuad, t);
        case Ease::InOutQuad: return InOut(Ease::InQuad, t);
        case Ease::Spring: return 1 - (1 - t) * (1 - t) * std::cos(t * t * 4.5f * Pi);
        case Ease::Shake: return (1 - t) * std::sin(t * 6 * Pi);
        case Ease::Punch: return 1.6f * std::pow(1 - t, 4.0f) * std::sin(t * 4 * Pi);
        default: break;
    }
    if (ease < Ease::InCubic || ease > Ease::InOutElastic) return t;
    // From here on each family has its in, out and in-out members in a row.
    const int form = (static_cast<int>(ease) - static_cast<int>(Ease::InCubic)) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    return form == 0 ? In(family, t) : form == 1 ? Out(family, t) : InOut(family, t);
}

}  // namespace Engine
