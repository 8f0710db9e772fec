// Hair accessories. They sit on the shell that every hair style keeps within, so that any goes with any;
// a hat is smaller than that, and presses the hair under it.

#include <fmt/format.h>

#include <cmath>

#include "bake/wardrobe/head/Skull.h"

namespace Bake::Wardrobe {
namespace {

// Headwear rests this far out from the scalp; a `lift` passed to the helpers below is added on top
// of it.
constexpr float kHairDepth = 0.026f;
const Finish kCloth{.outline = 0.0018f}, kMetal{.outline = 0.0012f, .gloss = 0.9f};

/// The spot on the hair at an azimuth and a height angle.
Vertex OnHair(const Skull& skull, float azimuth, float elevation, float lift = 0) {
    // The sine turns the angle into a height: 30 degrees gives half of kCrown, and 90 gives the
    // crown itself, where outward is straight up.
    Vec3 point = skull.At(azimuth, Skull::kCrown * std::sin(glm::radians(elevation)));
    return {.position = point + Skull::Outward(point) * (kHairDepth + lift), .normal = Skull::Outward(point)};
}

/// The spot on an arch from ear to ear, `angle` degrees from its top; the arch leans forward by `lean`.
Vertex OnArch(const Skull& skull, float angle, float lean, float lift = 0) {
    // The angle is applied first and the lean second, about the axis from ear to ear, so spots
    // near 90 degrees hardly move whatever the lean. Positive angles go to the left.
    Vec3 direction = glm::angleAxis(glm::radians(lean), kLeft) * glm::angleAxis(glm::radians(-angle), kFront) * kUp;
    // Past 90 degrees the direction points below the skull's middle. Scalp keeps such a height as
    // given, so the length kCrown decides how far the ends hang down.
    Vec3 point = skull.Scalp(direction * Skull::kCrown, true);
    // From 70 degrees on, the arch sinks closer to the head, until at 105 only half the depth is
    // left, 0.013.
    float depth = kHairDepth * (1 - 0.5f * Ease(70, 105, std::abs(angle))) + lift;
    return {.position = point + Skull::Outward(point) * depth, .normal = direction};
}

Mesh Band(const Skull& skull, float width, float lean, float lift = 0, float reach = 98) {
    Ring path;
    for (float angle : Steps(-reach, reach, 19)) path.push_back(OnArch(skull, angle, lean, lift));
    return Sweep(path, {.width = {{0, width * 0.5f}, {0.4f, width}, {0.6f, width}, {1, width * 0.5f}},
                        .flatness = 0.005f / width,
                        .sides = 4});
}

// Each accessory ends here, with its mesh still laid out about the skull's middle.
void Wear(Item& item, Mesh mesh, const Finish& finish = kCloth) {
    item.Add(Skull(item.doll).Wear(mesh), finish);
}

void RibbonBand(Item& item) {
    Skull skull(item.doll);
    Color color = item.recipe.Tint("color");
    Vertex knot = OnArch(skull, 30, 24, 0.016f);
    // The arch's normal is kept as the bow's up direction before the next line replaces it with
    // the way the bow faces: forward, a little up and to the left.
    Vec3 up = knot.normal;
    knot.normal = glm::normalize(kFront + kUp * 0.25f + kLeft * 0.2f);
    Wear(item, Band(skull, 0.013f, 24, 0.003f).Tint(color).Add(Bow(0.15f, 0, color).Pin(knot, up)));
}

void CatEars(Item& item) {
    Skull skull(item.doll);
    std::string svg = fmt::format(R"(<rect width="64" height="64" fill="{}"/>)"
                                  R"(<path d="M32 15Q48 34 49 58H15Q16 34 32 15Z" fill="{}"/>)"
                                  R"(<path d="M19 60L24 43L29 51L33 38L37 51L42 44L45 60Z" fill="#FFF8F3"/>)",
                                  Hex(item.recipe.Tint("color")), Hex(item.recipe.Tint("trim")));
    Mesh ear = Pillow({{0, 0.052f},
                       {-0.022f, 0.030f},
                       {-0.039f, -0.004f},
                       {-0.044f, -0.036f},
                       {0, -0.034f},
                       {0.044f, -0.036f},
                       {0.039f, -0.004f},
                       {0.022f, 0.030f}},
                      0.014f);
    // The drawing belongs on the front only. Vertices behind z = -0.002 are moved to a narrow
    // strip at 0.04 of the height, about row 2.6 of 64, where there is nothing but the ground
    // colour.
    ear.Map(item.AddPanel(64, 64, svg)).Each([](Vertex& vertex) {
        if (vertex.position.z < -0.002f) vertex.uv = {0.5f + (vertex.uv.x - 0.5f) * 0.1f, 0.04f};
    });
    Vertex spot = OnArch(skull, 38, 14, 0.024f);
    // The ear is turned while it still stands at the origin and moved last; the other way round it
    // would swing about the skull's middle.
    ear.Turn(kFront, -32).Turn(kUp, 10).Move(spot.position);
    // The band is added after Pair, since it already runs over both sides.
    Wear(item, ear.Pair().Add(Band(skull, 0.008f, 14).Tint(item.recipe.Tint("color"))));
}

void Blossoms(Item& item) {
    Skull skull(item.doll);
    std::vector<Color> colors = item.recipe.Tints("colors");
    Mesh wreath;
    size_t count = 0;
    // A row is the flower's azimuth, height angle and radius.
    for (Vec3 row : item.recipe.Points("flowers")) {
        // Neighbours in the list lie 0.004 and 0.008 above the hair in turn, so that overlapping
        // petals do not share a surface.
        Vertex spot = OnHair(skull, row.x, row.y, 0.004f + 0.004f * float(count % 2));
        spot.normal = glm::normalize(spot.normal + kFront * 0.5f);
        // Colours repeat in order, so with three of them the fourth flower takes the first again.
        // The recipe must give at least one. The count goes up only here, after the lift has used
        // it.
        wreath.Add(Flower(row.z * kMillimetre, colors.at(count++ % colors.size()), Rgb(0xFFD24A)).Pin(spot));
    }
    Wear(item, wreath, {.outline = 0.0012f});
}

// With four sides the turned outline becomes two pyramids base to base, flattened from front to
// back. Facet gives it hard edges.
Mesh Gem(float size, Color color) {
    return Lathe({{0, size * 1.3f}, {size, 0}, {0, -size * 1.3f}}, 4)
        .Scale({1, 1, 0.6f})
        .Facet()
        .Tint(color)
        .Outline(0);
}

void Tiara(Item& item) {
    Skull skull(item.doll);
    Color metal = item.recipe.Tint("color");
    Mesh tiara = Band(skull, 0.007f, 30, 0.002f, 62);
    Mesh gems;
    for (float angle : {-44.0f, -29.0f, -15.0f, 0.0f, 15.0f, 29.0f, 44.0f}) {
        // The middle leaf is 0.07 high and the outermost 0.0304. Those at 15 degrees lose another
        // 0.008, which leaves them at 0.0485 and lets the middle one stand out.
        float height = 0.07f - std::abs(angle) * 0.0009f - (int(std::abs(angle)) == 15 ? 0.008f : 0);
        Vec3 foot = OnArch(skull, angle, 30).position;
        // The leaves fan out by half their angle and turn outward by 0.6 of it: at 44 degrees that
        // is 22 and 26.4.
        Quat lean =
            glm::angleAxis(glm::radians(angle * 0.6f), kUp) * glm::angleAxis(glm::radians(-angle * 0.5f), kFront);
        Mesh leaf = Pillow({{0, 0.6f}, {-0.3f, 0}, {0, -0.5f}, {0.3f, 0}}, 0.05f).Scale({0.065f, height, 0.065f});
        // The leaf reaches from -0.5 to 0.6 of its height. Raised by 0.4 it starts a tenth below
        // its foot, sunk into the band, and the turn then pivots about that foot.
        tiara.Add(leaf.Move(kUp * height * 0.4f).Turn(lean).Move(foot));
        gems.Add(Gem(height * 0.16f, item.recipe.Tint("trim")).Move({0, height * 0.42f, 0.004f}).Turn(lean).Move(foot));
    }
    // The gems are gathered apart and added after the tint, which would otherwise paint them as
    // metal too.
    Wear(item, tiara.Tint(metal).Add(gems), kMetal);
}

void Crown(Item& item) {
    Color gold = item.recipe.Tint("color");
    Mesh crown = Sheet(12, 2, [](float u, float v) {
        // The top row alternates between 0.085 and 0.048, which makes six points out of twelve
        // columns; the other rows are level. The radius grows with the height, from 0.057 at the
        // bottom to 0.080 at the tips.
        float height = v < 0.25f ? (int(std::lround(u * 12)) % 2 ? 0.048f : 0.085f) : v < 0.75f ? 0.022f : -0.012f;
        float radius = 0.06f + height * 0.24f;
        return Vertex{.position = {radius * std::sin(u * 2 * kPi), height, radius * std::cos(u * 2 * kPi)}};
    });
    crown.TwoSided().Tint(gold);
    // Steps of 60 degrees meet the even columns, so each ball sits on a point and each gem below
    // it.
    for (float turn : Steps(0, 300, 6)) {
        crown.Add(Ellipsoid(Vec3(0.008f), 5, 3).Tint(Lighten(gold, 0.6f)).Move({0, 0.088f, 0.081f}).Turn(kUp, turn));
        crown.Add(Gem(0.01f, item.recipe.Tint("trim")).Move({0, 0.03f, 0.069f}).Turn(kUp, turn));
    }
    Wear(item, crown.Move(kUp * 0.155f).Turn(kFront, -17), {.outline = 0, .gloss = 0.9f});
}

/// Turns a hat's `outline`, in millimetres from its top to its lining, and paints each stretch in its own colour.
Mesh TurnHat(const Recipe& part, int sides) {
    std::vector<Vec2> outline;
    for (const std::vector<float>& row : part.Rows("outline", 2)) outline.push_back(Vec2(row[0], row[1]) * kMillimetre);
    // Peak stretches its root by the same 1.03 from back to front, so that the two fit together.
    return Lathe(outline, sides).Scale({1, 1, 1.03f}).Tint(part.Tint("color"));
}

/// Stripes that run from a hat's top to its edge: seams or ribs.
PanelId Ribs(Item& item, int count) {
    std::string svg = R"(<rect width="512" height="8" fill="#fff"/>)";
    // One line more than `count`, because the lines at 0 and 512 are each cut in half by the
    // border and make one whole line where the drawing closes round the hat.
    for (float x : Steps(0, 512, count + 1)) {
        svg += fmt::format(R"(<path d="M{} 0V8" stroke="#CFC6D2" stroke-width="{}"/>)", x, count > 12 ? 4 : 2);
    }
    return item.AddPanel(512, 8, svg);
}

/// A cap's peak, curved down at the sides, on a band of `radius`.
Mesh Peak(float radius, float length) {
    std::vector<Ring> rows(4);
    for (float angle : Steps(-66, 66, 13)) {
        Vec3 root(radius * std::sin(glm::radians(angle)), 0, radius * 1.03f * std::cos(glm::radians(angle)));
        // A half ellipse over the angle: 1 in the middle, 0.87 at 33 degrees and 0 at 66, so the
        // peak runs out into the band at both ends. The maximum keeps rounding from putting a
        // negative number under the root.
        float share = std::sqrt(std::max(0.0f, 1 - angle * angle / (66 * 66)));
        Vec3 edge = root + Vec3(-root.x * 0.12f * share, -share * (0.022f + root.x * root.x * 1.3f), length * share);
        // The four rows go from the root over the upper and lower edge back to the root. Both root
        // rows lie 2% inside the band, which hides the joint.
        rows[0].push_back({.position = root * 0.98f + kUp * 0.008f});
        rows[1].push_back({.position = edge + kUp * 0.003f});
        rows[2].push_back({.position = edge - kUp * 0.003f});
        rows[3].push_back({.position = root * 0.98f - kUp * 0.002f});
    }
    return Sheet(rows);
}

/// Turned `parts` about the skull's middle, tipped back and to the side by `tilt`, with an optional peak and bow.
void Hat(Item& item) {
    const Recipe& recipe = item.recipe;
    Mesh hat;
    for (const Recipe& part : recipe.Records("parts")) {
        Mesh mesh = TurnHat(part, int(part.Number("sides", 22)));
        if (part.Has("ribs")) mesh.Map(Ribs(item, int(part.Number("ribs"))));
        hat.Add(mesh);
    }
    if (recipe.Has("peak")) {
        Vec3 peak = recipe.Point("peak") * kMillimetre;  // radius, height, length
        hat.Add(Peak(peak.x, peak.z).Move(kUp * peak.y).Tint(recipe.Tint("trim")));
    }
    if (recipe.Has("bow")) {
        hat.Add(Bow(0.1f, 0, recipe.Tint("trim")).Move(recipe.Point("bow") * kMillimetre).Turn(kUp, 48));
    }
    Vec3 tilt = recipe.Point("tilt");
    item.mark = kHatMark;
    // The turn about the upright axis comes first, so tilt.y chooses which side of the hat faces
    // front before it is tipped. The small shift back comes last and leaves the pivot at the
    // skull's middle.
    Wear(item, hat.Turn(kUp, tilt.y).Turn(kLeft, -tilt.x).Turn(kFront, tilt.z).Move({0, 0, -0.008f}));
}

void Headphones(Item& item) {
    Skull skull(item.doll);
    Color shell = item.recipe.Tint("color"), trim = item.recipe.Tint("trim");
    // The cup is turned in three stretches, each starting where the last one ended, so that each
    // can have its own colour.
    Mesh cup = Lathe({{0, 0.046f}, {0.026f, 0.044f}}, 14).Tint(trim);
    cup.Add(Lathe({{0.026f, 0.044f}, {0.043f, 0.036f}, {0.047f, 0.018f}}, 14).Tint(shell));
    cup.Add(Lathe({{0.047f, 0.018f}, {0.052f, 0.006f}, {0.04f, -0.014f}}, 14).Tint(Rgb(0x4A4054)));
    // The cup is modelled facing up. Turning it by 97 degrees lays it on its side, facing left and
    // slightly down.
    cup.Turn(kFront, -97).Move({0.136f, -0.05f, -0.004f});
    Wear(item, cup.Pair().Add(Band(skull, 0.02f, 8, 0.004f).Tint(shell)), {.outline = 0.0018f, .gloss = 0.35f});
}

// The builders are local to this file and reached only through these constants, so a new accessory
// needs an entry here.
const Shape kRibbonBand("ribbon_band", RibbonBand), kCatEars("cat_ears", CatEars), kBlossoms("blossoms", Blossoms),
    kTiara("tiara", Tiara), kCrown("crown", Crown), kHat("hat", Hat), kHeadphones("headphones", Headphones);

}  // namespace
}  // namespace Bake::Wardrobe
