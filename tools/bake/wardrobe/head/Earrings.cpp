// Earrings: a list of `charms`, each hung below the one before it.

#include <cmath>

#include "bake/wardrobe/head/Skull.h"

namespace Bake::Wardrobe {
namespace {

/// A charm facing +z that reaches `size` above and below the origin.
Mesh Charm(const std::string& form, float size) {
    if (form == "pearl") return Ellipsoid(Vec3(size), 6, 4);
    if (form == "star") return Pillow(StarOutline(size), size * 0.3f);
    if (form == "heart") return Pillow(HeartOutline(size), size * 0.35f);
    if (form == "gem") return Lathe({{0, size}, {size * 0.55f, -size * 0.3f}, {0, -size}}, 6).Facet();
    if (form == "stud") return Lathe({{0, size * 0.6f}, {size, 0}, {0, -size * 0.6f}}, 6).Turn(kLeft, 90).Facet();
    if (form == "link") return Sweep(Path{kUp * size, -kUp * size}, {.width = 0.0013f, .sides = 3});
    if (form == "tassel") return Lathe({{0, size}, {size * 0.2f, size * 0.7f}, {size * 0.38f, -size}, {0, -size}}, 7);
    if (form == "feather") {
        return Pillow({{0, 1}, {-0.26f, 0.55f}, {-0.3f, -0.2f}, {0.08f, -1}, {0.3f, -0.2f}, {0.26f, 0.55f}}, 0.08f)
            .Scale(size);
    }
    // Whatever matched no form above becomes a hoop.
    Path hoop = Circle(Vec2(size), 12);
    return Sweep(hoop, {.width = 0.0026f, .sides = 4, .up = kUp, .loop = true}).Turn(kLeft, 90);
}

void Earrings(Item& item) {
    Mesh earring;
    // `top` is the height at which the next charm begins, measured from the point where the
    // earring hangs.
    float top = 0.005f;
    for (const Recipe& charm : item.recipe.Records("charms")) {
        float size = charm.Number("size") * kMillimetre;
        std::string form =
            charm.Choice("form", {"pearl", "star", "heart", "gem", "stud", "link", "tassel", "feather", "hoop"});
        // A charm is centred on its origin, so it goes down by its own size to bring its upper end
        // to `top`.
        earring.Add(Charm(form, size).Move(kUp * (top - size)).Tint(charm.Tint("color")));
        // Slightly less than the full height of two sizes, so that neighbours overlap: after a
        // charm of size 10 mm the next starts 18.5 mm lower, 1.5 mm above its end.
        top -= size * 1.85f;
    }
    // The turn comes before the move, so that the earring turns about its own hanging line and not
    // about the head's.
    earring.Turn(kUp, 30).Move(Skull::kEarLobe + Vec3(0.005f, 0, 0.006f)).Pair();
    item.Add(Skull(item.doll).Wear(earring), {.outline = 0.0009f, .gloss = 0.8f});
}

const Shape kEarrings("earrings", Earrings);

}  // namespace
}  // namespace Bake::Wardrobe
