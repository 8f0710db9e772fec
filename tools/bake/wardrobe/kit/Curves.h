#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/Math.h"

/// Builds the dolls and their clothes. Space is glTF's: metres, y up, the doll faces +z and her left is +x.
namespace Bake::Wardrobe {

using Engine::Clamp01;
using Engine::Color;
using Engine::Quat;
using Engine::Vec2;
using Engine::Vec3;

using Path = std::vector<Vec3>;

constexpr float kPi = 3.14159265f;
constexpr Vec3 kLeft{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kFront{0, 0, 1};

/// A smooth function through hand-placed keys (x, value). It never overshoots and is level beyond its ends.
class Profile {
public:
    Profile(float constant = 0);
    Profile(std::initializer_list<Vec2> keys);
    explicit Profile(std::vector<Vec2> keys);

    float operator()(float x) const;

private:
    float SlopeAt(size_t key) const;

    std::vector<Vec2> _keys;
};

/// 0 at `from`, 1 at `to`, eased between; `from` may be the larger.
float Ease(float from, float to, float x);
/// `count` values from `from` to `to`, both included.
std::vector<float> Steps(float from, float to, int count);

/// The point at `t` (0 to 1) of the smooth curve through `points`.
Vec3 SplineAt(const Path& points, float t);
/// `count` points along the smooth curve through `points`, as many between each two of them.
Path Spline(const Path& points, int count);
/// `count` points of a level ellipse, from the back round the doll's right; the first is not repeated.
Path Circle(Vec2 radii, int count);

/// The turn that points y along `up` and z as near to `front` as it can.
Quat Facing(Vec3 front, Vec3 up = kUp);

}  // namespace Bake::Wardrobe
