/*
 * Evaluates the curves that shapes are built from: smooth profiles of one number, splines and
 * ellipses in space, and the turn that faces a piece. A profile sorts its keys when it is built;
 * each evaluation finds the span around x and joins its two keys with the slopes from SlopeAt.
 * Spline runs SplineAt over the values from Steps.
 */
#include "bake/wardrobe/kit/Curves.h"

#include <algorithm>
#include <cmath>

namespace Bake::Wardrobe {

Profile::Profile(float constant) : _keys{{0, constant}} {}

Profile::Profile(std::initializer_list<Vec2> keys) : Profile(std::vector<Vec2>(keys)) {}

Profile::Profile(std::vector<Vec2> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
}

float Profile::SlopeAt(size_t key) const {
    auto chord = [&](size_t i) { return (_keys[i + 1].y - _keys[i].y) / std::max(_keys[i + 1].x - _keys[i].x, 1e-6f); };
    if (key == 0) return chord(0);
    if (key + 1 == _keys.size()) return chord(key - 1);
    float before = chord(key - 1), after = chord(key);
    // The harmonic mean stays near the gentler side: slopes 1 and 3 give 1.5. Where the sides
    // disagree or one is level the slope is 0, so a peak key stays the peak.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

float Profile::operator()(float x) const {
    // There must be at least one key. A constant has just one and is answered here, before SlopeAt
    // could look for a neighbour.
    if (x <= _keys.front().x) return _keys.front().y;
    if (x >= _keys.back().x) return _keys.back().y;
    size_t i = 0;
    while (_keys[i + 1].x < x) ++i;
    float span = _keys[i + 1].x - _keys[i].x, t = (x - _keys[i].x) / span, u = 1 - t;
    return _keys[i].y * u * u * (1 + 2 * t) + _keys[i + 1].y * t * t * (1 + 2 * u) +
           span * t * u * (SlopeAt(i) * u - SlopeAt(i + 1) * t);
}

float Ease(float from, float to, float x) {
    float t = Clamp01((x - from) / (to - from));
    return t * t * (3 - 2 * t);
}

std::vector<float> Steps(float from, float to, int count) {
    std::vector<float> steps;
    steps.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) steps.push_back(count == 1 ? from : glm::mix(from, to, float(i) / (count - 1)));
    return steps;
}

Vec3 SplineAt(const Path& points, float t) {
    int last = int(points.size()) - 1;
    if (last == 0) return points[0];
    int i = std::clamp(int(t * last), 0, last - 1);
    float s = t * last - i;
    Vec3 b = points[i], c = points[i + 1];
    // Past either end, the missing neighbour is the next point reflected through the end one.
    Vec3 a = i > 0 ? points[i - 1] : 2.f * b - c;
    Vec3 d = i + 1 < last ? points[i + 2] : 2.f * c - b;
    return b + 0.5f * s * (c - a + s * (2.f * a - 5.f * b + 4.f * c - d + s * (3.f * (b - c) + d - a)));
}

Path Spline(const Path& points, int count) {
    Path path;
    for (float t : Steps(0, 1, count)) path.push_back(SplineAt(points, t));
    return path;
}

Path Circle(Vec2 radii, int count) {
    Path path;
    for (int i = 0; i < count; ++i) {
        float angle = 2 * kPi * i / count - kPi;
        path.emplace_back(radii.x * std::sin(angle), 0, radii.y * std::cos(angle));
    }
    return path;
}

Quat Facing(Vec3 front, Vec3 up) {
    Vec3 y = glm::normalize(up), x = glm::normalize(glm::cross(y, front));
    return glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
}

}  // namespace Bake::Wardrobe
