#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z into the screen. Angles are in degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

/// An upright rectangle, given by its lower-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Rect&) const = default;
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    /// The left and bottom edges count, the right and top ones do not.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& o) const {
        return o.x + o.width > x && o.x < x + width && o.y + o.height > y && o.y < y + height;
    }
};

inline float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// From `a` to `b`; `t` is held between 0 and 1.
template <class T>
T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * Clamp01(t);
}
Color Lerp(const Color& a, const Color& b, float t);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The angles of `FromEuler`, each from 0 up to 360.
Vec3 ToEuler(const Quat& rotation);
/// Of `to`, `to` - 360 and `to` + 360, the angle nearest to `from`. A tie goes to a shifted one.
float NearestAngle(float from, float to);
/// The rotation that points z along `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

}  // namespace Engine
