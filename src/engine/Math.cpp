/*
 * Blends colours and converts between degrees, quaternions and directions; `ToEuler` undoes the
 * turn order of `FromEuler`, so the two must change together.
 */
#include "engine/Math.h"

#include <cmath>

namespace Engine {

Color Lerp(const Color& a, const Color& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) * glm::angleAxis(r.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Rounding can push the sine just past 1, where asin gives NaN.
    const double sinX = glm::clamp(-m[2][1], -1.0, 1.0);
    glm::dvec3 angles{std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
    // Looking straight up or down, y and z turn about the same axis.
    if (std::abs(sinX) > 0.9999999) angles = {angles.x, std::atan2(-m[0][2], m[0][0]), 0};
    Vec3 degrees = glm::degrees(angles);
    for (int axis = 0; axis < 3; ++axis) {
        // Without this, a rounding error of -0.00001 would become nearly 360.
        if (std::abs(degrees[axis]) < 1e-4f) degrees[axis] = 0;
        if (degrees[axis] < 0) degrees[axis] += 360;
    }
    return degrees;
}

// From 350 to 10 the distances are 340, 700 and 20, so the result is 370, and a turn goes 20
// degrees on instead of 340 back.
float NearestAngle(float from, float to) {
    const float same = std::abs(to - from), lower = std::abs(to - 360 - from), higher = std::abs(to + 360 - from);
    if (same < lower && same < higher) return to;
    return lower < higher ? to - 360 : to + 360;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::dot(forward, forward) < 1e-12f) return {1, 0, 0, 0};
    forward = glm::normalize(forward);
    // An `up` along `forward` spans no plane with it, so another axis stands in.
    if (glm::length(glm::cross(up, forward)) < 1e-6f) up = std::abs(forward.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    return glm::quatLookAtLH(forward, up);
}

}  // namespace Engine
