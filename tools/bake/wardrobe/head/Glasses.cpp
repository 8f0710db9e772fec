// Glasses: two rims of the recipe's `lens` outline, a bridge, and arms that reach back over the ears.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "bake/wardrobe/head/Skull.h"

namespace Bake::Wardrobe {
namespace {

// Reads the recipe's outline into two parallel forms, flat offsets for the glass and curved points
// for the rim, so both lie on one surface. Frame, arm and half a bridge are built for one side,
// doubled by Pair, then fitted to the skull; the glass follows as a separate blended part.
constexpr Vec2 kLensCentre{0.058f, -0.047f};

/// A point of the left lens, which curves back toward the temple.
Vec3 OnLens(Vec2 offset) {
    Vec2 point = kLensCentre + offset;
    // Depth falls with the square of the distance from the face's middle: 0.132 at x = 0.058, but
    // 0.125 at x = 0.083.
    return {point, 0.139f - 2.1f * point.x * point.x};
}

Mesh Lens(Item& item, const std::vector<Vec2>& outline) {
    float opacity = item.recipe.Number("opacity", 0.1f);
    // The third piece needs its own raw string delimiter, because the text after #glass would end
    // a plain one.
    std::string svg = fmt::format(
        R"(<linearGradient id="glass" x2="0" y2="1"><stop offset=".2" stop-color="{0}" stop-opacity="{1}"/>)"
        R"(<stop offset=".9" stop-color="{0}" stop-opacity="{2}"/></linearGradient>)"
        R"svg(<rect width="96" height="96" fill="url(#glass)"/>)svg"
        R"(<path d="M74 0H86L48 96H36ZM91 0H95L57 96H53Z" fill="#fff" opacity=".2"/>)",
        Hex(item.recipe.Tint("glass", Color::White())), opacity, opacity * 0.65f);
    std::vector<Ring> rows(2);
    // One step past the end repeats the first point, which closes the fan round the centre.
    for (size_t i = 0; i <= outline.size(); ++i) {
        Vec2 point = outline[i % outline.size()];
        rows[0].push_back({.position = OnLens({}), .uv = Vec2(0.5f)});
        rows[1].push_back({.position = OnLens(point), .uv = Vec2(0.5f) + point * Vec2(8, -8)});
    }
    return Stitch(rows).FaceAwayFrom({}).Map(item.AddPanel(96, 96, svg));
}

void Glasses(Item& item) {
    std::vector<Vec2> outline;
    Path rim;
    for (const std::vector<float>& row : item.recipe.Rows("lens", 2)) {
        outline.push_back(Vec2(row[0], row[1]) * kMillimetre);
        rim.push_back(OnLens(outline.back()));
    }
    // Must precede furthest, which dereferences end() on an empty rim.
    if (rim.size() < 3) item.recipe.Fail("a lens needs at least three points");
    float wire = item.recipe.Number("wire") * kMillimetre, brow = item.recipe.Number("brow", 0) * kMillimetre;
    auto furthest = [&](Vec3 direction) {
        return *std::max_element(rim.begin(), rim.end(),
                                 [&](Vec3 a, Vec3 b) { return glm::dot(a, direction) < glm::dot(b, direction); });
    };
    Vec3 hinge = furthest({1, 0.45f, 0}), inner = furthest({-1, 0.3f, 0});

    Mesh frame = Sweep(rim, {.width = wire, .sides = 3, .loop = true});
    // Thickens only upward-facing wire above y = -0.045. It runs before the arm and bridge join
    // the frame, so they keep their width.
    frame.Each([&](Vertex& vertex) {
        vertex.position.y += brow * Ease(0.1f, 0.6f, vertex.normal.y) * Ease(-0.045f, -0.025f, vertex.position.y);
    });
    Path arm = {hinge, {0.129f, -0.028f, 0.085f}, {0.134f, -0.028f, 0.01f}, {0.128f, -0.042f, -0.022f}};
    frame.Add(Sweep(arm, {.width = wire * 0.85f, .sides = 3, .up = kLeft}));
    // Ends at x = 0, where the mirrored half meets it.
    frame.Add(Sweep(Path{inner, {inner.x * 0.5f, inner.y + 0.004f, 0.141f}, {0, inner.y + 0.005f, 0.142f}},
                    {.width = wire * 0.85f, .sides = 3}));

    Skull skull(item.doll);
    item.Add(skull.Wear(frame.Tint(item.recipe.Tint("color")).Pair()), {.outline = 0, .gloss = 0.5f});
    item.Add(skull.Wear(Lens(item, outline).Pair()),
             {.outline = 0, .alpha = Finish::Alpha::Blend, .order = 5, .shade = Color::White(), .rim = 0});
}

const Shape kGlasses("glasses", Glasses);

}  // namespace
}  // namespace Bake::Wardrobe
