#pragma once

#include "bake/wardrobe/Item.h"

/// The small things sewn onto garments.
namespace Bake::Wardrobe {

constexpr Color kGold = Rgb(0xF2C764);
constexpr Color kIvory = Rgb(0xFFF8F3);
constexpr Finish kMetal{.outline = 0.0012f, .gloss = 0.9f};

/// A gathered strip with a scalloped edge.
struct Frill {
    Color color;
    float width = 0.022f;
    int waves = 9;
    /// How far it stands off from the cloth, as a share of its width.
    float flare = 0.45f;
    bool lace = false;
    /// If set, the way it hangs; otherwise it continues the cloth beyond the edge.
    std::optional<Vec3> hang{};

    /// Sews it along a closed loop that runs with the cloth on its left. Each wave takes eight triangles.
    void Sew(Item& item, const Ring& edge) const;
};

/// A domed button facing +z, of eight triangles.
Mesh Button(float radius, Color color);

/// A flat piece that lies on a garment, such as a collar or a strap, with a rim round it.
Mesh Applique(std::vector<Ring> rows, Color color);

/// An open rectangle of wire facing +z.
Mesh Buckle(Vec2 halfSize, Color color);

}  // namespace Bake::Wardrobe
