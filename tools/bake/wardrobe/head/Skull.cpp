/*
 * Describes the head as a stack of horizontal sections and finds points on its surface. The
 * constructor fills in outlines for the doll, SliceAt reads one section from them, and At and
 * Front place a point on it by azimuth or by position before the face. Scalp projects a direction
 * through At, and Patch lays a small mesh on the face through Front. Heights count from y = 0,
 * where the dome above meets the measured outlines below.
 */
#include "bake/wardrobe/head/Skull.h"

#include <algorithm>
#include <cmath>

namespace Bake::Wardrobe {
namespace {

/// The dome's half width, and its reach to the front and to the back.
constexpr float kHalfWidth = 0.128f, kBrow = 0.122f, kRear = 0.138f;

/// The exponent of a section's front half: the face is flatter than the dome above it and the chin below.
float Squareness(float y) {
    // An exponent of 2 is a plain ellipse; a larger one fills out the corners.
    static const Profile squareness{{-0.16f, 2.0f}, {-0.09f, 2.35f}, {-0.02f, 2.45f}, {0.09f, 2.0f}};
    return squareness(y);
}

}  // namespace

// The outlines run from the chin up to 0 and end in the dome's own measures, so the two halves
// meet without a step.
Skull::Skull(const Doll& doll) : _centre(doll.At("DummyHead")) {
    if (doll.IsFemale()) {
        _halfWidth = {{kChin, 0.008f},   {-0.158f, 0.025f}, {-0.147f, 0.049f}, {-0.132f, 0.073f},
                      {-0.112f, 0.096f}, {-0.085f, 0.114f}, {-0.045f, 0.124f}, {0, kHalfWidth}};
        _front = {{kChin, 0.084f},   {-0.158f, 0.096f}, {-0.147f, 0.104f}, {-0.118f, 0.115f},
                  {-0.088f, 0.121f}, {-0.045f, 0.118f}, {0, kBrow}};
    } else {
        _scale = {0.89f, 0.98f, 0.92f};
        _halfWidth = {{kChin, 0.018f},   {-0.158f, 0.032f}, {-0.147f, 0.051f}, {-0.132f, 0.074f},
                      {-0.112f, 0.099f}, {-0.085f, 0.112f}, {-0.045f, 0.122f}, {0, kHalfWidth}};
        _front = {{kChin, 0.096f},   {-0.158f, 0.107f}, {-0.147f, 0.112f}, {-0.132f, 0.112f},
                  {-0.118f, 0.117f}, {-0.088f, 0.120f}, {-0.045f, 0.117f}, {0, kBrow}};
    }
    // These are positions and not distances: near the chin the rear outline is positive, ahead of
    // the skull's middle.
    _back = {{kChin, 0.066f},    {-0.158f, 0.042f},  {-0.147f, 0.002f},  {-0.132f, -0.042f},
             {-0.112f, -0.074f}, {-0.085f, -0.106f}, {-0.045f, -0.130f}, {0, -kRear}};
}

Skull::Slice Skull::SliceAt(float y) const {
    if (y >= 0) {
        // At half of kCrown the section has 0.87 of its full size. Above the crown it stays at 0.
        float scale = std::sqrt(std::max(0.0f, 1 - y * y / (kCrown * kCrown)));
        return {kHalfWidth * scale, 0, kBrow * scale, kRear * scale};
    }
    float front = _front(y), back = _back(y);
    // The centre is 0 at y = 0, as in the dome, and moves to halfway between front and back by
    // -0.14.
    float middle = Ease(0, -0.14f, y) * (front + back) / 2;
    return {_halfWidth(y), middle, front - middle, middle - back};
}

Vec3 Skull::At(float azimuth, float y) const {
    Slice slice = SliceAt(y);
    float x = std::sin(glm::radians(azimuth)), z = std::cos(glm::radians(azimuth));
    float power = z > 0 ? Squareness(y) : 2;
    // Stretches the direction onto the rounded square. At 45 degrees an exponent of 2.45 puts the
    // point about 7% further out than an ellipse; straight ahead and at the sides nothing changes,
    // so front and back join.
    float reach = std::pow(std::pow(std::abs(x), power) + std::pow(std::abs(z), power), -1 / power);
    return {x * reach * slice.halfWidth, y, slice.middle + z * reach * (z > 0 ? slice.front : slice.back)};
}

Vec3 Skull::Front(Vec2 point) const {
    Slice slice = SliceAt(point.y);
    // Points further out are drawn in to 0.97 of the half width, short of where the surface turns
    // sideways.
    float x = std::clamp(point.x / slice.halfWidth, -0.97f, 0.97f);
    float power = Squareness(point.y);
    float z = std::pow(1 - std::pow(std::abs(x), power), 1 / power);
    return {x * slice.halfWidth, point.y, slice.middle + z * slice.front};
}

Vec3 Skull::Scalp(Vec3 direction, bool hugs) const {
    // Dividing by the dome's radii makes it a unit sphere. On the dome only the direction counts,
    // not its length.
    Vec3 unit = direction / Vec3(kHalfWidth, kCrown, direction.z > 0 ? kBrow : kRear);
    float azimuth = glm::degrees(std::atan2(unit.x, unit.z));
    if (direction.y > 0) return At(azimuth, kCrown * glm::normalize(unit).y);
    // Below the dome the outline either follows the head, down to -0.125 at most, or falls
    // straight from the widest level. The height stays as given.
    Vec3 point = At(azimuth, hugs ? std::max(direction.y, -0.125f) : 0);
    return {point.x, direction.y, point.z};
}

Vec3 Skull::Outward(Vec3 point) {
    // Below the middle, outward is level. A point there must not lie on the upright axis.
    return glm::normalize(Vec3(point.x, std::max(point.y, 0.0f), point.z));
}

Mesh Skull::Patch(Vec2 corner, Vec2 size, glm::ivec2 cells, float lift) const {
    Mesh patch = Sheet(cells.x, cells.y, [&](float u, float v) {
        float across = 0.5f + 0.5f * std::sin((u - 0.5f) * 2) / std::sin(1.0f);  // closer together round the cheeks
        return Vertex{.position = Front(corner + size * Vec2(across, v))};
    });
    return Wear(patch.Each([&](Vertex& vertex) {
        // Taken from where the vertex really is, since Front may have drawn it inward, and before
        // the lift moves it.
        vertex.uv = (Vec2(vertex.position) - corner) / size;
        vertex.position += vertex.normal * lift;
        // Replaced only after the lift has used the surface's own normal.
        vertex.normal = kFront;
    }));
}

}  // namespace Bake::Wardrobe
