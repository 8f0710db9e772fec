/*
 * Builds the things a doll can hold, from a bouquet to a book. Each builder reads its colours and
 * options from `item.recipe`, models meshes around the grip at the origin and passes them to Carry
 * or Dangle, often through Raise or Lower, which tilt the mesh first. A call takes one Finish, so
 * an item with several finishes goes over in several calls, and these use the same helper so that
 * the parts stay together. The Shape constants at the end tie each builder to its recipe name.
 */
#include "bake/wardrobe/accessories/Carry.h"
#include "bake/wardrobe/garments/Fabric.h"
#include "bake/wardrobe/garments/Trims.h"

namespace Bake::Wardrobe {
namespace {

constexpr Color kLeaf = Rgb(0x6DBE8C);
constexpr Color kDark = Rgb(0x3A3345);

/// Holds a piece whose handle runs along y so that it leans forward and out, clear of the arm and any skirt.
void Raise(Item& item, Mesh mesh, const Finish& finish = {}) {
    // The second vector is where the far end of the handle points: up, forward and toward -x, the
    // doll's right. The shift follows the turn, so it runs along the doll's axes and not along the
    // handle.
    Carry(item, mesh.Turn(Facing(kFront, {-0.42f, 0.62f, 0.66f})).Move({0.003f, 0, 0.006f}), finish);
}

/// The same with its far end toward the floor.
void Lower(Item& item, Mesh mesh, const Finish& finish = {}) {
    Carry(item, mesh.Turn(Facing({-0.4f, 0, 1}, {-0.24f, -0.88f, 0.42f})), finish);
}

// Both ends taper to a point within `from` and `to`, so the length must exceed twice the radius.
// Rod(-0.05, 0.2, 0.0065) has its full width from -0.0435 to 0.1935.
Mesh Rod(float from, float to, float radius, Color color) {
    return Lathe({{0, to}, {radius, to - radius}, {radius, from + radius}, {0, from}}, 6).Tint(color).Outline(0.6f);
}

/// A rose seen from above, with its petals drawn on `petals`.
Mesh Rose(float radius, PanelId petals, Color color) {
    Mesh rose = Lathe({{0, 0.75f}, {0.8f, 0.45f}, {1, -0.2f}}, 7);
    // This must run while the rose still has radius 1: x from -1 to 1 becomes u from 0.02 to 0.98,
    // just inside the panel. After Scale the same formula would squeeze the flower into the
    // panel's centre.
    rose.Each([](Vertex& v) { v.uv = Vec2(v.position.x, v.position.z) * 0.48f + 0.5f; });
    return rose.Scale(radius).Map(petals).Tint(color).Outline(0.5f);
}

void Bouquet(Item& item) {
    std::vector<Color> colors = item.recipe.Tints("colors");
    PanelId petals = item.AddPanel(
        64, 64,
        R"(<rect width="64" height="64" fill="#fff"/><g fill="none" stroke="#B98CA0" stroke-width="2.5" stroke-linecap="round">)"
        R"(<path d="M32 31a3 3 0 1 1 3 4a7 7 0 1 1 5-10M42 24q9 10-2 20M36 46q-14 2-16-12M19 28q2-12 18-11"/>)"
        R"(<path d="M44 12q14 10 11 26M52 46q-10 13-26 10M16 50Q4 38 10 22"/></g>)");
    Mesh wrap = Lathe({{0.07f, 0.15f}, {0.044f, 0.1f}, {0.009f, 0.02f}, {0.018f, -0.04f}, {0, -0.036f}}, 10);
    // Ten sides give 11 vertices per row, the last on top of the first. Lifting the even ones of
    // the top row makes a zigzag edge; 0 and 10 both rise, so the seam stays shut. An odd number
    // of sides would tear it.
    for (size_t i = 0; i < 11; i += 2) wrap.vertices[i].position += Vec3(0, 0.022f, 0);
    // The wrap is an open cone whose inside shows, hence a call of its own with doubleSided.
    Raise(item, wrap.Smooth().Tint(item.recipe.Tint("wrap")), {.doubleSided = true});
    // `at(0)` throws on an empty colour list, before the modulo below could divide by zero.
    Mesh flowers = Rose(0.028f, petals, colors.at(0)).Move({0, 0.185f, 0});
    for (int i = 0; i < 6; ++i) {
        // The outer roses start at the second colour, so that with three colours they run 1, 2, 0,
        // 1, 2, 0 round the middle one.
        Mesh one = Rose(0.025f, petals, colors.at((i + 1) % colors.size())).Turn(kLeft, 42).Move({0, 0.165f, 0.039f});
        Mesh leaf = Pillow({{0, 0.03f}, {0.012f, 0}, {0, -0.02f}, {-0.012f, 0}}, 0.003f).Tint(kLeaf).Outline(0.5f);
        // The leaf's own 30 degrees are half the 60 between roses, which puts it in the gap beside
        // its rose.
        flowers.Add(one.Add(leaf.Turn(kLeft, 48).Move({0, 0.172f, 0.058f}).Turn(kUp, 30)).Turn(kUp, 60.f * i));
    }
    Raise(item, flowers.Add(Bow(0.065f, 0.04f, item.recipe.Tint("ribbon")).Move({0, 0.04f, 0.016f})));
}

void Wand(Item& item) {
    Raise(item, Rod(-0.05f, 0.2f, 0.0065f, Lighten(item.recipe.Tint("ribbon"), 0.25f))
                    .Add(Bow(0.06f, 0.06f, item.recipe.Tint("ribbon")).Move({0, 0.175f, 0.004f})));
    Mesh star = Pillow(StarOutline(0.055f, 5, 0.52f), 0.016f).Tint(item.recipe.Tint("color"));
    // The heart is thicker than the star, 0.021 against 0.016, so it stands out of the star's
    // face.
    Mesh gem = Pillow(HeartOutline(0.016f), 0.021f).Tint(item.recipe.Tint("ribbon")).Outline(0);
    Raise(item, star.Add(gem).Move({0, 0.232f, 0}), {.gloss = 0.7f});
}

void Lollipop(Item& item) {
    std::vector<Color> colors = item.recipe.Tints("colors");
    std::string swirl = R"(<rect width="128" height="128" fill="#FFF8F3"/>)";
    // Six arms, 60 degrees apart, take the colours in turn. Two or three colours repeat evenly;
    // four give 0, 1, 2, 3, 0, 1, and the last arm then meets the first.
    for (int i = 0; i < 6; ++i) {
        // The `svg` delimiter is needed because the text contains a bracket followed by a quote,
        // which would end a plain raw string.
        swirl += fmt::format(
            R"svg(<path d="M64 64C84 44 120 60 120 110L140 70C120 30 78 34 64 64" fill="{}" transform="rotate({} 64 64)"/>)svg",
            Hex(colors.at(i % colors.size())), 60 * i);
    }
    Mesh sweet = Ellipsoid({0.052f, 0.014f, 0.052f}, 16, 4).Turn(kLeft, 90);
    // Taken before Move, while the disc is centred: its edge at 0.052 lands at 0.99 of the panel,
    // so the swirl fills the face without running over.
    sweet.Each([](Vertex& v) { v.uv = Vec2(v.position) / 0.106f + 0.5f; });
    Raise(item, sweet.Map(item.AddPanel(128, 128, swirl)).Move({0, 0.19f, 0}), {.gloss = 0.5f});
    // The stick ends at 0.15 and the sweet begins at 0.19 - 0.052 = 0.138, so the stick is sunk
    // into it and no gap can show.
    Raise(item,
          Rod(-0.04f, 0.15f, 0.0055f, Rgb(0xB9A2F0)).Add(Bow(0.055f, 0.035f, colors.at(0)).Move({0, 0.128f, 0.004f})));
}

void Fan(Item& item) {
    Fabric fabric(item.recipe);
    Piece leaf(item, fabric, {-160, 0}, {160, 165});
    leaf.Draw(
        R"(<circle cy="165" r="158" fill="none" stroke="{0}" stroke-width="12"/><circle cy="165" r="62" fill="{0}"/>)",
        Hex(fabric.trim));
    // Counts the calls of the lambda, which relies on Sheet going row by row with 21 points in
    // each. `% 21` restarts the pleats per row; without it point 21, right below the valley 0,
    // would become a crest and the folds would twist.
    int column = 0;
    Mesh fan = Sheet(20, 1, [&](float u, float v) {
        float angle = (u - 0.5f) * 2.2f, radius = glm::mix(0.16f, 0.004f, v);
        bool crest = column++ % 21 % 2;
        return Vertex{.position = Vec3(std::sin(angle), std::cos(angle), crest ? 0.03f : -0.03f) * radius,
                      .color = Shade(Color::White(), crest ? 0 : 0.3f)};
    });
    // Model units times 1000 are the piece's units, with the pivot at (0, 165) where the drawn
    // circles have their centre. The middle of the rim, 0.16 out, lands at 165 - 160 = 5.
    leaf.Map(fan.Map(leaf.Id()).Each([](Vertex& v) { v.uv = {1000 * v.position.x, 165 - 1000 * v.position.y}; }));
    Lower(item, fan.TwoSided().Outline(0).Move({0, 0.005f, 0.012f}));
    // The leaf spans 2.2 radians, 1.1 to either side, which is 63 degrees. The sticks therefore
    // lie along its two edges and need the same Move to share its pivot.
    for (float degrees : {-63.f, 63.f})
        Lower(item, Rod(-0.02f, 0.165f, 0.004f, fabric.trim).Turn(kFront, degrees).Move({0, 0.005f, 0.012f}));
}

/// A furled umbrella; with `frill` a parasol.
void Umbrella(Item& item) {
    Color color = item.recipe.Tint("color"), handle = item.recipe.Tint("handle");
    float girth = item.recipe.Has("frill") ? 0.042f : 0.027f;
    Mesh canopy =
        Lathe({{0.004f, 0.5f}, {0.5f * girth, 0.36f}, {0.85f * girth, 0.22f}, {girth, 0.13f}, {0, 0.15f}}, 12);
    for (size_t i = 0; i < canopy.vertices.size(); ++i) {
        Vertex& vertex = canopy.vertices[i];
        // Twelve sides give 13 vertices per row. The odd ones are drawn in and darkened as folds;
        // 0 and 12 are both even, so the seam closes.
        bool fold = i % 13 % 2;
        // The turn grows with height, from 0.39 radians at the rim (y 0.13) to 1.5 at the tip (y
        // 0.5), which winds the folds round the stick.
        vertex.position =
            glm::angleAxis(3 * vertex.position.y, kUp) * (vertex.position * (fold ? Vec3(0.6f, 1, 0.6f) : Vec3(1)));
        vertex.color = Shade(color, fold ? 0.55f : 0);
    }
    Mesh crook =
        Sweep(Spline({{0, 0.05f, 0}, {0, -0.015f, 0}, {0, -0.04f, 0.02f}, {0, -0.02f, 0.044f}, {0, 0, 0.044f}}, 9),
              {.width = 0.0065f, .up = kLeft});
    Lower(item, canopy.Smooth().Add(crook.Tint(handle).Outline(0.6f)).Add(Rod(0.04f, 0.55f, 0.0035f, kGold)));
    if (!item.recipe.Has("frill")) return;
    Mesh frill = Lathe({{0.8f * girth, 0.15f}, {1.3f * girth, 0.105f}}, 16);
    // Vertex 17 starts the lower row of this 16-sided lathe. Every second one is pulled in, from
    // 33 back to 17 where the seam meets, which scallops the edge.
    for (size_t i = 17; i < frill.vertices.size(); i += 2) frill.vertices[i].position *= Vec3(0.72f, 1.07f, 0.72f);
    Lower(item, frill.Smooth().Tint(item.recipe.Tint("frill")), {.doubleSided = true});
    // Lower points the far end at the floor, so the bow gets a half turn to hang the right way up.
    Lower(item, Bow(0.07f, 0.05f, handle).Turn(kFront, 180).Move({0, 0.26f, 0.03f}));
}

/// A drink to take away, held from above by its lid.
void Cup(Item& item) {
    Color color = item.recipe.Tint("color"), sleeve = item.recipe.Tint("sleeve");
    Print badge(item.recipe, item.recipe.Text("motif"), {kIvory, kIvory});
    PanelId label = item.AddPanel(
        200, 100,
        fmt::format(R"(<rect width="200" height="100" fill="{}"/><rect y="24" width="200" height="48" fill="{}"/>)"
                    R"svg(<g transform="translate(82 32) scale(.42)">{}</g>)svg",
                    Hex(color), Hex(sleeve), badge.svg));
    Mesh cup = Lathe({{0.034f, 0}, {0.025f, -0.105f}}, 12).Map(label);
    // The base is a lathe of its own so that it takes the plain colour and not the label.
    // FaceAwayFrom the origin, which lies at the lid, makes it face down.
    cup.Add(Lathe({{0.025f, -0.105f}, {0, -0.105f}}, 12).FaceAwayFrom({}).Tint(color));
    cup.Add(Lathe({{0, 0.014f}, {0.028f, 0.014f}, {0.031f, 0.005f}, {0.037f, 0.004f}, {0.037f, -0.004f}}, 12)
                .Tint(item.recipe.Tint("lid")));
    if (item.recipe.Has("straw"))
        cup.Add(Rod(0, 0.07f, 0.004f, item.recipe.Tint("straw")).Turn(kLeft, 22).Move({0, 0, 0.014f}));
    Carry(item, cup.Turn(kUp, -20).Move({0.004f, -0.025f, 0.04f}));
}

/// A bear that dangles by one paw.
void Teddy(Item& item) {
    Color fur = item.recipe.Tint("color"), pale = Lighten(fur, 0.6f);
    // `lean` tips the blob sideways before it is moved, so `at` stays its centre.
    auto blob = [&](Vec3 radii, Vec3 at, float lean = 0, int sides = 6) {
        return Ellipsoid(radii, sides, sides / 2 + 1).Turn(kFront, lean).Move(at).Tint(fur);
    };
    // Pair mirrors what has been added so far, the leg and the ear. The head, the trunk and the
    // two unlike arms must come after it.
    Mesh bear = blob({0.019f, 0.033f, 0.019f}, {0.026f, -0.118f, 0.008f}, 18)
                    .Add(blob({0.016f, 0.016f, 0.009f}, {0.037f, 0.038f, 0}, 0, 5))
                    .Pair();
    bear.Add(blob({0.048f, 0.042f, 0.04f}, {}, 0, 10)).Add(blob({0.036f, 0.045f, 0.031f}, {0, -0.07f, 0}));
    bear.Add(blob({0.013f, 0.032f, 0.013f}, {-0.044f, -0.064f, 0.005f}, -32, 5))
        .Add(blob({0.013f, 0.042f, 0.013f}, {0.055f, -0.025f, 0}, -42, 5));
    bear.Add(Button(0.017f, pale).Tint(pale).Move({0, -0.011f, 0.036f}))
        .Add(Button(0.0055f, kDark).Move({0, -0.006f, 0.045f}));
    bear.Add(Button(0.005f, kDark).Turn(kUp, 25).Move({0.021f, 0.006f, 0.0355f}).Pair());
    bear.Add(Bow(0.05f, 0, item.recipe.Tint("ribbon")).Move({0, -0.042f, 0.026f}));
    // The raised paw ends near (0.083, 0.006). Moving by -0.078 brings it to the grip, so the
    // turns that follow swing the bear about its paw.
    Dangle(item, "R", bear.Move({-0.078f, 0, 0}).Turn(kFront, 32).Turn(kUp, 10));
}

void Racket(Item& item) {
    Color color = item.recipe.Tint("color");
    Mesh frame = Sweep(Circle({0.072f, 0.095f}, 18), {.width = 0.006f, .sides = 4, .up = kUp, .loop = true})
                     .Turn(kLeft, 90)
                     .Move({0, 0.27f, 0});
    // The throat ends at (0.042, 0.194), which lies on the lower part of the oval round y 0.27. A
    // change to the frame's radii has to move this point too.
    frame.Add(
        Sweep(Path{{0, 0.08f, 0}, {0.012f, 0.14f, 0}, {0.042f, 0.194f, 0}}, {.width = 0.005f, .sides = 4}).Pair());
    Lower(item, frame.Tint(color).Outline(0.6f).Add(Rod(-0.05f, 0.09f, 0.01f, kDark)), {.gloss = 0.4f});
    std::string lines;
    // Draws ten lines each way, at 6, 19 and so on up to 123.
    for (int at = 6; at < 128; at += 13) lines += fmt::format("M{0} 0V128M0 {0}H128", at);
    PanelId strings = item.AddPanel(128, 128, R"(<path stroke="#fff" stroke-width="2.5" d=")" + lines + R"("/>)");
    // With a ratio of 1 the star's inner corners lie as far out as its tips, which makes a round
    // disc. It repeats the radii and the shift of the frame to fill it, and needs blending because
    // the panel is clear between the strings.
    Lower(item, Pillow(StarOutline(1, 8, 1), 0).Scale({0.072f, 0.095f, 1}).Move({0, 0.27f, 0}).Map(strings),
          {.outline = 0, .alpha = Finish::Alpha::Blend});
}

void Microphone(Item& item) {
    // The 6-unit pattern fits 16 times across and 8 times down, so the weave meets itself where
    // the panel wraps round the head.
    PanelId mesh = item.AddPanel(
        96, 48,
        R"(<pattern id="m" width="6" height="6" patternUnits="userSpaceOnUse"><path d="M0 0H6V6H0" fill="#E6E2EA"/>)"
        R"svg(<path d="M0 0L6 6M6 0L0 6" stroke="#9A92A8"/></pattern><rect width="96" height="48" fill="url(#m)"/>)svg");
    Raise(item,
          Lathe({{0.016f, 0.085f}, {0.011f, 0.05f}, {0.008f, -0.05f}, {0, -0.054f}}, 8).Tint(item.recipe.Tint("color")),
          {.gloss = 0.5f});
    Mesh head =
        Ellipsoid(Vec3(0.026f), 10, 6).Map(mesh).Add(Lathe({{0.027f, 0.003f}, {0.027f, -0.003f}}, 10).Tint(kGold));
    Raise(item, head.Move({0, 0.102f, 0}), kMetal);
}

void Skateboard(Item& item) {
    Fabric fabric(item.recipe);
    Piece face(item, fabric, {-70, -250}, {70, 250});
    Print motif(item.recipe, item.recipe.Text("motif"), {fabric.trim, kIvory});
    // SVG applies the rightmost transform first: the motif is centred on the origin and then
    // enlarged.
    face.Draw(R"svg(<g transform="scale(1.5) translate({} {})">{}</g>)svg", -motif.size.x / 2, -motif.size.y / 2,
              motif.svg);
    Mesh deck =
        Sweep(Spline({{0, -0.24f, -0.016f}, {0, -0.16f, 0}, {0, 0, 0}, {0, 0.16f, 0}, {0, 0.24f, -0.016f}}, 13),
              {.width = {{0, 0.012f}, {0.08f, 0.046f}, {0.17f, 0.06f}, {0.83f, 0.06f}, {0.92f, 0.046f}, {1, 0.012f}},
               .flatness = 0.1f,
               .sides = 6});
    // Done before the wheels are added, since it would overwrite their coordinates as well. The y
    // sign flips because SVG counts downward.
    face.Map(deck.Map(face.Id()).Each([](Vertex& v) { v.uv = Vec2(1000, -1000) * Vec2(v.position); }));
    for (float y : {-0.15f, 0.15f}) {
        Mesh wheel = Lathe({{0, 0.058f}, {0.016f, 0.056f}, {0.016f, 0.036f}, {0, 0.034f}}, 8)
                         .Tint(kIvory)
                         .Turn(kFront, -90)
                         .Pair();
        // The axle reaches 0.04 to each side and the wheels begin at 0.034, so its ends are hidden
        // inside them.
        deck.Add(wheel.Add(Rod(-0.04f, 0.04f, 0.007f, Rgb(0xC9C0CB)).Turn(kFront, 90)).Move({0, y, 0.018f}));
    }
    // Lowers the deck by almost half its length, so the hand holds it near the upper tip.
    Carry(item, deck.Move({0, -0.235f, 0.012f}).Turn(kUp, -48).Turn(kFront, -9));
}

void Book(Item& item) {
    Color color = item.recipe.Tint("color");
    Print motif(item.recipe, item.recipe.Text("motif"), {Shade(color, 0.4f), kGold});
    PanelId cover = item.AddPanel(
        120, 160,
        fmt::format(
            R"(<rect width="120" height="160" fill="{0}"/><rect x="14" y="14" width="92" height="132" rx="5" fill="none" stroke="{1}" stroke-width="3"/>)"
            R"svg(<g transform="translate(30 45)">{2}</g>)svg",
            Hex(color), Hex(kGold), motif.svg));
    Mesh book = RoundBox({0.058f, 0.074f, 0.009f}, 0.002f).Tint(kIvory).Outline(0);
    // The covers reach from 0.009 to 0.013 and so lie flat on the pages. The spine below has the
    // same half depth of 0.013.
    for (float z : {-0.011f, 0.011f}) book.Add(RoundBox({0.062f, 0.08f, 0.002f}, 0.002f).Map(cover).Move({0, 0, z}));
    book.Add(RoundBox({0.004f, 0.08f, 0.013f}, 0.003f).Tint(Shade(color, 0.3f)).Move({-0.06f, 0, 0}));
    Carry(item, book.Turn(kUp, -55).Move({0.008f, -0.075f, 0.012f}));
}

const Shape kBouquet("bouquet", Bouquet);
const Shape kWand("wand", Wand);
const Shape kLollipop("lollipop", Lollipop);
const Shape kFan("fan", Fan);
const Shape kUmbrella("umbrella", Umbrella);
const Shape kCup("cup", Cup);
const Shape kTeddy("teddy", Teddy);
const Shape kRacket("racket", Racket);
const Shape kMicrophone("microphone", Microphone);
const Shape kSkateboard("skateboard", Skateboard);
const Shape kBook("book", Book);

}  // namespace
}  // namespace Bake::Wardrobe
