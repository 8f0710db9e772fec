/*
 * Offers small stateless helpers that take vectors and colours by value and return the changed
 * copy, so a caller must use the result. The single-axis setters `X`, `Y` and `Z` carry the
 * resetting, setting and scaling of one axis, and `ZeroBelow` does the rounding for the three
 * `ZEROe` methods.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Lumo.h"

namespace Lumo {

/// Copies of a vector with something changed.
struct VectorExtensions {
    static Vec3 ZEROe3(Vec3 a) { return ZeroBelow(a, 0.001); }
    static Vec3 ZEROe4(Vec3 a) { return ZeroBelow(a, 0.0001); }
    static Vec3 ZEROe5(Vec3 a) { return ZeroBelow(a, 0.00001); }

    static Vec3 ResetX(Vec3 a) { return X(a, 0); }
    static Vec3 ResetY(Vec3 a) { return Y(a, 0); }
    static Vec3 ResetZ(Vec3 a) { return Z(a, 0); }
    static Vec3 ResetZX(Vec3 a) { return {0, a.y, 0}; }
    static void Reset(Vec3) {}

    static Vec3 X(Vec3 a, float x) { return {x, a.y, a.z}; }
    static Vec3 Y(Vec3 a, float y) { return {a.x, y, a.z}; }
    static Vec3 Z(Vec3 a, float z) { return {a.x, a.y, z}; }
    static Vec3 SetX(Vec3 a, float x) { return X(a, x); }
    static Vec3 SetY(Vec3 a, float y) { return Y(a, y); }
    static Vec3 SetZ(Vec3 a, float z) { return Z(a, z); }
    // One number goes to both axes; the same holds for `SetYZ`.
    static Vec3 SetXY(Vec3 a, float xy) { return {xy, xy, a.z}; }
    static Vec3 SetYZ(Vec3 a, float yz) { return {a.x, yz, yz}; }
    static Vec2 SetX(Vec2 a, float x) { return {x, a.y}; }
    static Vec2 SetY(Vec2 a, float y) { return {a.x, y}; }
    static Vec2 SetXY(Vec2, float xy) { return {xy, xy}; }

    static Vec3 MultiX(Vec3 a, float x) { return X(a, a.x * x); }
    static Vec3 MultiY(Vec3 a, float x) { return Y(a, a.y * x); }
    static Vec3 MultiZ(Vec3 a, float x) { return Z(a, a.z * x); }
    static Vec3 MultiYZ(Vec3 a, float x) { return {a.x, a.y * x, a.z * x}; }
    static Vec3 Multiply(Vec3 a, Vec3 b) { return a * b; }
    static Vec3 Divide(Vec3 a, Vec3 b) { return a / b; }
    static Vec3 Zero(Vec3) { return Vec3(0); }
    static Vec3 One(Vec3) { return Vec3(1); }

    static Vec2 ToVector2(Vec3 a) { return {a.x, a.y}; }
    static Vec3 ToVector3(Vec2 a) { return {a, 0}; }
    /// The rotation that looks along `a`.
    static Quat ToQuaternion(Vec3 a) { return LookRotation(a); }
    // The quaternion is built with w first, while the vector holds it last.
    static Quat ToQuaternion(Vec4 a) { return {a.w, a.x, a.y, a.z}; }

    // The list is taken by value, so the caller's own elements stay as they were unless it moves
    // the list in.
    static std::vector<Vec3> Add(std::vector<Vec3> src, Vec3 add) {
        for (Vec3& element : src) element += add;
        return src;
    }
    // Compares signed values, not magnitudes: (-5, 1, 2) gives 2.
    static float MaxValue(Vec3 src) { return std::max({src.x, src.y, src.z}); }
    static float MinValue(Vec3 src) { return std::min({src.x, src.y, src.z}); }
    static float Average(Vec3 src) { return (src.x + src.y + src.z) * 0.33333334f; }

private:
    // Clears each axis whose magnitude is strictly below the bound: with 0.001, (0.0005, 2,
    // -0.0002) becomes (0, 2, 0). The bound is a double, so the float is widened and not the bound
    // rounded. That decides values at the edge: 0.001f is slightly above 0.001 and stays, while
    // 0.0001f is slightly below 0.0001 and is cleared.
    static Vec3 ZeroBelow(Vec3 a, double bound) {
        for (int axis = 0; axis < 3; ++axis)
            if (std::abs(a[axis]) < bound) a[axis] = 0;
        return a;
    }
};

/// Copies of a colour with channels replaced.
struct ColorExtension {
    static Color SetAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
    static Color SetR(Color c, float r) { return {r, c.g, c.b, c.a}; }
    static Color SetG(Color c, float g) { return {c.r, g, c.b, c.a}; }
    static Color SetB(Color c, float b) { return {c.r, c.g, b, c.a}; }
    static Color SetRGB(Color c, float r, float g, float b) { return {r, g, b, c.a}; }
    // Nothing of the given colour survives, its alpha included; `SetRGB` is the one that keeps the
    // alpha.
    static Color SetRGBWithAlpha1(Color, float r, float g, float b) { return {r, g, b, 1}; }
    static Color Set(Color, float r, float g, float b, float a) { return {r, g, b, a}; }
};

// Turning from 350 to 10 gives 370, a turn of 20 degrees instead of 340, so the result may lie
// outside 0 to 360.
struct NumberExtensions {
    /// Of `to`, `to` - 360 and `to` + 360, the angle nearest to `from`; the rule by which tweens turn.
    static float closestRot(float from, float to) { return NearestAngle(from, to); }
};

}  // namespace Lumo
