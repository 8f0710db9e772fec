/*
 * Builds necklaces and other neckwear that follow the doll's own shape. Most builders ask Loop for
 * evenly spaced points round the neck, then sweep a cord through them or pin beads and flowers to
 * them; Choker starts from the doll's neck ring instead. Point 0 of a loop is the front centre,
 * and points i and count - i mirror each other, which the builders use for symmetric colours.
 * Pendant and Choker finish with AddCharm, which does nothing unless the recipe has a charm.
 */
#include <algorithm>

#include "bake/wardrobe/garments/Body.h"
#include "bake/wardrobe/garments/Trims.h"

namespace Bake::Wardrobe {
namespace {

/// Necklaces lie this far above the skin, which clears the cloth and flat collars of every top.
constexpr float kLift = 0.0125f;

/// `count` points of a loop that lies round the neck and hangs `drop` down the chest. The first is the lowest.
Ring Loop(const Body& body, float drop, int count, float pointed = 0) {
    Ring half;
    // Walks the left half from the front (0) to the back (pi). The right half is mirrored from it
    // later.
    for (float angle : Steps(0, kPi, 60)) {
        // 1 at the front and 0 behind the neck. `pointed` blends from a round curve to a V.
        float hang =
            glm::mix(std::pow(Ease(1.7f, 0, angle), 1.4f), std::pow(Clamp01(1 - angle / 1.35f), 1.7f), pointed);
        // `drop` grows with the doll, while the 0.012 at the back is fixed.
        Vertex vertex = body.TorsoAt(angle, body.Below(angle, glm::mix(0.012f, drop * body.Size(), hang)));
        vertex.position += vertex.normal * glm::mix(0.008f, kLift, Ease(2.2f, 1, angle));
        half.push_back(vertex);
    }
    // Running length along the half, needed because equal angles do not give equal distances.
    std::vector<float> along{0};
    for (size_t i = 1; i < half.size(); ++i)
        along.push_back(along.back() + glm::distance(half[i - 1].position, half[i].position));
    Ring loop;
    for (int i = 0; i < count; ++i) {
        // For 26 points, 13 sits at the very back and 14 has the same target as 12, on the other
        // side.
        float target = 2 * along.back() * std::min(i, count - i) / count;
        // Clamping to 1 keeps `next - 1` valid for target 0, and the upper bound catches a target
        // that rounding pushes past the end.
        size_t next = std::clamp<size_t>(std::lower_bound(along.begin(), along.end(), target) - along.begin(), 1,
                                         half.size() - 1);
        Mesh point{{Between(half[next - 1], half[next], (target - along[next - 1]) / (along[next] - along[next - 1]))}};
        loop.push_back((2 * i > count ? point.Mirrored() : point).vertices[0]);
    }
    return loop;
}

Mesh Charm(const Recipe& recipe, float radius, Color metal) {
    std::string style = recipe.Choice("charm", {"heart", "star", "gem", "tag", "coin", "flower"});
    Color color = recipe.Tint("charmColor", metal);
    if (style == "flower") return Flower(radius, color, metal);
    if (style == "tag") return RoundBox({0.62f * radius, radius, 0.0015f}, 0.0015f).Tint(color);
    std::vector<Vec2> outline =
        style == "heart"  ? HeartOutline(radius)
        : style == "star" ? StarOutline(radius)
        : style == "coin"
            ? StarOutline(radius, 7, 1)
            : std::vector<Vec2>{{0, radius},  {0.7f * radius, -0.2f * radius},  {0.4f * radius, -0.8f * radius},
                                {0, -radius}, {-0.4f * radius, -0.8f * radius}, {-0.7f * radius, -0.2f * radius}};
    Mesh stone = Pillow(outline, 0.35f * radius).Tint(color).Move({0, 0, 0.001f});
    // Faceting suits the star and the gem; the heart and the coin keep their soft pillow shape.
    if (style != "heart" && style != "coin") stone.Facet().Outline(0);
    // The setting has the same outline, 1.28 times as large but much thinner, so it shows as a
    // metal rim round the stone.
    return stone.Add(Pillow(outline, 0.1f * radius).Scale(1.28f).Tint(metal));
}

/// Hangs the recipe's charm from `point`.
void AddCharm(Item& item, const Body& body, const Vertex& point, Color metal, float lift = kLift) {
    if (!item.recipe.Has("charm")) return;
    float radius = item.recipe.Number("charmSize", 0.011f);
    // Takes the height from `origin`, the point on the skin, because `position` has been lifted.
    // The charm hangs 0.9 radii lower, and at least 0.002 below the neck line, which is what
    // places it under a choker.
    Vertex spot = body.FrontAt(0, std::min(point.origin.y - 0.9f * radius, body.Neck() - 0.002f));
    spot.position += spot.normal * (lift + 0.001f);
    item.Add(Charm(item.recipe, radius, metal).Pin(spot), kMetal);
}

void Pendant(Item& item) {
    Body body(item.doll);
    Color metal = item.recipe.Tint("metal", kGold);
    Ring loop = Loop(body, item.recipe.Number("drop", 0.09f), 26, 0.7f);
    float thickness = item.recipe.Number("thickness", 0.0014f);
    // Caps the depth of the cord at 0.0015: a thickness of 0.003 gives flatness 0.5, the default
    // 0.0014 stays round.
    item.Add(Sweep(loop, {.width = thickness, .flatness = std::min(1.f, 0.0015f / thickness), .sides = 4, .loop = true})
                 .Tint(item.recipe.Tint("color", metal)),
             {.outline = 0.0007f, .gloss = 0.5f});
    AddCharm(item, body, loop.front(), metal);
}

void Beads(Item& item) {
    Body body(item.doll);
    std::vector<Color> colors = item.recipe.Tints("colors");
    constexpr int kCount = 22;
    Ring loop = Loop(body, item.recipe.Number("drop", 0.062f), kCount);
    // Slightly more than half the spacing, so neighbouring beads overlap and leave no gaps.
    float radius = 0.52f * glm::distance(loop[0].position, loop[1].position);
    for (int i = 0; i < kCount; ++i) {
        Mesh bead = Lathe({{0, 0.85f}, {0.75f, 0.55f}, {1, -0.2f}}, 6).Turn(kLeft, 90).Scale(radius).Smooth();
        // Beads i and 22 - i get the same colour: with three colours, 1 and 21 both take the
        // second.
        item.Add(bead.Tint(colors.at(std::min(i, kCount - i) % colors.size())).Pin(loop[i]),
                 {.outline = 0.0009f, .gloss = item.recipe.Number("gloss", 0.8f), .doubleSided = true});
    }
}

void Links(Item& item) {
    Body body(item.doll);
    Ring loop = Loop(body, item.recipe.Number("drop", 0.06f), 44);
    Mesh chain = Sweep(loop, {.width = 0.004f, .flatness = 0.6f, .sides = 4, .loop = true});
    Color metal = item.recipe.Tint("metal", kGold);
    for (size_t i = 0; i < chain.vertices.size(); ++i) {
        Vertex& vertex = chain.vertices[i];
        // Four sides give five vertices per ring, so i / 5 is the ring. Odd rings shrink toward
        // the cord and even ones swell past their size, which reads as links. The loop needs an
        // even count, or the pattern would break where it closes.
        bool pinched = i / 5 % 2;
        vertex.color = Shade(metal, pinched ? 0.6f : 0);
        vertex.position = glm::mix(vertex.position, loop[i / 5 % loop.size()].position, pinched ? 0.45f : -0.15f);
    }
    item.Add(chain, kMetal);
}

void Choker(Item& item) {
    Body body(item.doll);
    std::vector<Ring> rings;
    // Height and outward distance of four rings: up the inside, over the top, down the outside and
    // back in. This gives the band a thickness.
    for (Vec2 step : {Vec2(0.017f, 0), Vec2(0.017f, 0.003f), Vec2(0.006f, 0.0036f), Vec2(0.006f, 0)}) {
        Ring& ring = rings.emplace_back(item.doll.NeckRing());
        for (Vertex& v : ring) {
            // Uses just the level part of the normal, so the band stands upright. The front sits
            // lower than the back.
            v.position += Vec3(v.normal.x, 0, v.normal.z) * step.y + kUp * (step.x - 0.004f * v.normal.z);
            v.skin = 0;
            v.weights = "Neck";
        }
    }
    item.Add(Loft(rings).Tint(item.recipe.Tint("color")), {.outline = 0.001f});
    AddCharm(item, body, body.FrontAt(0, body.Neck() + 0.01f), kGold, 0.006f);
}

void Neckerchief(Item& item) {
    Body body(item.doll);
    Color color = item.recipe.Tint("color");
    Ring loop = Loop(body, 0.026f, 14);
    item.Add(Sweep(loop, {.width = 0.009f, .flatness = 0.7f, .sides = 5, .loop = true}).Tint(color));
    // One point off the centre, so the knot sits a little to the doll's left.
    Vertex knot = loop[1];
    knot.position += knot.normal * 0.006f;
    knot.normal = glm::normalize(knot.normal + 0.5f * kFront);
    Mesh ends = Ellipsoid({0.009f, 0.009f, 0.007f}, 6, 4).Tint(color);
    for (Vec3 tip : {Vec3(0.04f, -0.045f, 0.012f), Vec3(-0.012f, -0.066f, 0.02f)}) {
        Mesh end = Sweep(Spline({{}, tip}, 5),
                         {.width = {{0, 0.003f}, {0.55f, 0.013f}, {1, 0}}, .flatness = 0.25f, .sides = 4});
        // The last 40 percent of each end takes the `tips` colour, or the main one if the recipe
        // names none.
        ends.Add(end.Each([&](Vertex& v) { v.color = v.uv.y > 0.6f ? item.recipe.Tint("tips", color) : color; }));
    }
    item.Add(ends.Scale(body.Size()).Outline(0.6f).Pin(knot));
}

void Garland(Item& item) {
    Body body(item.doll);
    std::vector<Color> colors = item.recipe.Tints("colors");
    Ring loop = Loop(body, 0.1f, 16);
    item.Add(Sweep(loop, {.width = 0.003f, .sides = 3, .loop = true}).Tint(Rgb(0x6DBE8C)).Outline(0));
    // The nine points at the front. 5 to 11 run round the back and carry just the cord.
    for (int i : {0, 1, 2, 3, 4, 12, 13, 14, 15}) {
        Mesh flower = Flower(0.017f * body.Size(), colors.at(std::min(i, 16 - i) % colors.size()), kGold);
        // Drops the faces that look toward the body. This must come before Turn and Pin, while z
        // still points out of the flower.
        std::erase_if(flower.triangles, [&](auto& triangle) { return flower.vertices[triangle[0]].normal.z < 0; });
        // Neighbours differ by 0.001 in height, so overlapping petals do not lie in one plane.
        item.Add(flower.Move({0, 0, 0.002f + 0.001f * (i % 2)}).Turn(kFront, 30.f * i).Pin(loop[i]),
                 {.doubleSided = true});
    }
}

const Shape kPendant("pendant", Pendant);
const Shape kBeads("beads", Beads);
const Shape kLinks("links", Links);
const Shape kChoker("choker", Choker);
const Shape kNeckerchief("neckerchief", Neckerchief);
const Shape kGarland("garland", Garland);

}  // namespace
}  // namespace Bake::Wardrobe
