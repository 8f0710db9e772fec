#pragma once

#include "bake/wardrobe/Item.h"

namespace Bake::Wardrobe {

/// Drawings and hair guides are measured in millimetres.
constexpr float kMillimetre = 0.001f;

/// The head that all faces of a gender share, on which the features, the hair and the trinkets are placed. Its space
/// has the origin in the middle of the skull. An azimuth is in degrees: 0 at the front, 90 at the left ear.
class Skull {
public:
    static constexpr float kCrown = 0.14f;
    static constexpr float kChin = -0.163f;
    /// Where an earring goes through the left ear.
    static constexpr Vec3 kEarLobe{0.127f, -0.087f, -0.002f};

    explicit Skull(const Doll& doll);

    /// Takes a point or a piece from this space to the doll's, in which his head is narrower than hers.
    Vec3 Place(Vec3 point) const { return _centre + point * _scale; }
    Mesh& Place(Mesh& piece) const { return piece.Scale(_scale).Move(_centre); }
    /// The point of the level section at `y`.
    Vec3 At(float azimuth, float y) const;
    /// The point of the face that is seen at (x, y) from the front; beyond the cheek, the cheek's edge.
    Vec3 Front(Vec2 point) const;
    /// The point of the scalp in `direction`. Below the middle, unless it `hugs`, the scalp drops straight down like
    /// hanging hair.
    Vec3 Scalp(Vec3 direction, bool hugs) const;
    /// The way that hair stands off the scalp at `point`.
    static Vec3 Outward(Vec3 point);

    /// A sheet worn `lift` above the face, over the front view's rectangle from the upper `corner`; its uv spans that.
    Mesh Patch(Vec2 corner, Vec2 size, glm::ivec2 cells, float lift) const;

    /// Places a piece and binds it to the head.
    Mesh& Wear(Mesh& piece) const { return Place(piece).Bind("Head"); }

private:
    struct Slice {
        float halfWidth, middle, front, back;
    };
    Slice SliceAt(float y) const;

    Vec3 _centre, _scale{1};
    Profile _halfWidth, _front, _back;
};

}  // namespace Bake::Wardrobe
