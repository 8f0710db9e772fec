/*
 * Builds three bags around one Pouch, whose mesh and drawing follow the recipe: a handbag that
 * dangles from the left hand, and a shoulder bag and a backpack that are pinned to the body. Each
 * shape function creates the Pouch, calls Build, sets the mesh in place and sweeps a strap or
 * handle along a path. For the two worn bags that path runs in order over points taken from the
 * body, so it follows the doll's form.
 */
#include "bake/wardrobe/accessories/Carry.h"
#include "bake/wardrobe/garments/Body.h"
#include "bake/wardrobe/garments/Fabric.h"
#include "bake/wardrobe/garments/Trims.h"

namespace Bake::Wardrobe {
namespace {

/// The bag itself, about the origin and facing +z: a box, a heart, a disc or a barrel, with its flap and clasp.
class Pouch {
public:
    // `half` and `fabric` are declared before `_piece` because its construction uses them. The
    // drawing has 1000 units to one of the model: a size of 0.2 gives a half of 0.1 and a drawing
    // from -100 to 100. The Pouch keeps a reference to the item's recipe, so the item must outlive
    // it.
    explicit Pouch(Item& item)
        : half(item.recipe.Point("size") / 2.f),
          fabric(item.recipe),
          _recipe(item.recipe),
          _piece(item, fabric, -1000.f * Vec2(half), 1000.f * Vec2(half)) {}

    Mesh Build() const {
        Mesh bag = Shell();
        // The drawing is projected straight along z, so front and back show the same picture.
        // SVG's y grows downwards, hence the minus: (0.05, 0.08) maps to (50, -80). Clasp, bow and
        // pocket are added later and keep clear of this mapping.
        _piece.Map(bag.Map(_piece.Id()).Each([](Vertex& v) { v.uv = Vec2(1000, -1000) * Vec2(v.position); }));
        Draw();
        // With a flap the clasp sits at mid-height, near the flap's lower edge; otherwise it is
        // higher up. The small step in z keeps it in front of the face.
        Vec3 clasp(0, _recipe.Flag("flap") ? 0 : 0.55f * half.y, half.z + 0.001f);
        if (_recipe.Has("clasp"))
            bag.Add(Pillow(StarOutline(0.011f, 4, 1), 0.005f).Tint(_recipe.Tint("clasp")).Outline(0.5f).Move(clasp));
        if (_recipe.Has("bow")) bag.Add(Bow(half.x, 0.5f * half.x, _recipe.Tint("bow")).Move(clasp));
        if (_recipe.Flag("pocket")) {
            Mesh pocket = RoundBox({0.68f * half.x, 0.36f * half.y, 0.014f}, 0.012f).Tint(fabric.trim);
            bag.Add(pocket.Move({0, -0.46f * half.y, half.z + 0.002f}));
        }
        return bag;
    }

    const Vec3 half;
    const Fabric fabric;

private:
    Mesh Shell() const {
        std::string form = _recipe.Choice("form", {"box", "heart", "disc", "barrel", "dome"});
        // Turned on its side before scaling, so half.x sets the barrel's length and the other two
        // its round section.
        if (form == "barrel") {
            return Lathe({{0, 1}, {0.8f, 0.98f}, {1, 0.86f}, {1, -0.86f}, {0.8f, -0.98f}, {0, -1}}, 12)
                .Turn(kFront, 90)
                .Scale(half);
        }
        if (form == "box") {
            // The rounding stays below half the depth: with a half.z of 0.01 it is 0.009 instead
            // of 0.018.
            Mesh box = RoundBox(half, std::min(0.9f * half.z, 0.018f));
            return box.Each([&, taper = _recipe.Number("taper", 0)](Vertex& v) {
                // The wider end keeps its full width. A taper of 0.2 gives a factor of 0.8 at the
                // top and 1 at the bottom; -0.2 swaps them.
                v.position.x *= 1 - std::abs(taper) / 2 - taper * v.position.y / half.y / 2;
            });
        }
        std::vector<Vec2> outline = form == "heart" ? HeartOutline(1) : StarOutline(1, 8, 1);
        for (Vec2& point : outline) {
            if (form == "dome" && point.y < 0)
                point = glm::mix(point, point / std::max(std::abs(point.x), -point.y), 0.75f);
        }
        std::vector<Ring> rings;
        // In each slice x scales the outline and y is the depth, from front to back. The zero
        // scales close both ends, and the steps of 0.8 round the rim.
        for (Vec2 slice :
             {Vec2(0, 1), Vec2(0.8f, 0.95f), Vec2(1, 0.5f), Vec2(1, -0.5f), Vec2(0.8f, -0.95f), Vec2(0, -1)}) {
            Ring& ring = rings.emplace_back();
            for (Vec2 point : outline) ring.push_back({.position = Vec3(point * slice.x, slice.y) * half});
        }
        return Loft(rings);
    }

    void Draw() const {
        Vec2 size = 1000.f * Vec2(half);
        if (_recipe.Flag("flap")) {
            // The flap starts at the top edge, runs down both sides and curves to 8 units below
            // the middle. With a half-height of 80 the sides end at -24.
            std::string flap =
                fmt::format("M{0} {1}V{2}Q{0} 8 0 8Q{3} 8 {3} {2}V{1}", -size.x, -size.y, -0.3f * size.y, size.x);
            // The same path is painted twice: first dark and 5 units lower as a shadow, then in
            // the trim colour on top.
            _piece.Draw(
                R"svg(<path d="{0}" fill="#3D2144" opacity=".25" transform="translate(0 5)"/><path d="{0}" fill="{1}"/>)svg",
                flap, Hex(fabric.trim));
            _piece.Seam(flap);
        }
        if (_recipe.Has("bands")) {
            _piece.Draw(R"(<path d="M{0} {1}V{2}M{3} {1}V{2}" stroke="{4}" stroke-width="13"/>)", -0.42f * size.x,
                        -size.y, size.y, 0.42f * size.x, Hex(_recipe.Tint("bands")));
        }
        if (_recipe.Has("motif")) {
            Print motif(_recipe, _recipe.Text("motif"), _recipe.Tints("motifInks"));
            // SVG applies the translation first, which centres the motif, and then the scale. With
            // half sizes of 100 and 80 and a motif 200 high, the scale is 0.44 and the height 88.
            _piece.Draw(R"svg(<g transform="scale({}) translate({} {})">{}</g>)svg",
                        1.1f * std::min(size.x, size.y) / motif.size.y, -motif.size.x / 2, -motif.size.y / 2,
                        motif.svg);
        }
        _piece.Shadow(size.y, 0.5f * size.y, 0.25f);
    }

    const Recipe& _recipe;
    Piece _piece;
};

void Handbag(Item& item) {
    Pouch pouch(item);
    float rise = item.recipe.Number("handle", 0.06f), span = std::min(0.42f * pouch.half.x, 0.05f),
          top = pouch.half.y + rise;
    // The ends lie 0.02 below the bag's upper edge, so the handle starts inside the bag and leaves
    // no gap.
    Path arch = Spline({{-span, pouch.half.y - 0.02f, 0},
                        {-0.8f * span, top - 0.3f * rise, 0},
                        {0, top, 0},
                        {0.8f * span, top - 0.3f * rise, 0},
                        {span, pouch.half.y - 0.02f, 0}},
                       9);
    Mesh bag = pouch.Build().Add(
        Sweep(arch, {.width = 0.0048f}).Tint(item.recipe.Tint("strap", pouch.fabric.trim)).Outline(0.6f));
    // It shows its face half to the front.
    Dangle(item, "L", bag.Move({0, -top, 0}).Turn(kUp, 48), pouch.fabric.finish);
}

/// A point above the loosest top, seen at `x` and `y` from the front or from behind.
Vertex Over(const Body& body, bool front, float x, float y) {
    Vertex vertex = front ? body.FrontAt(x, y) : body.BackAt(x, y);
    vertex.position += vertex.normal * (0.0135f + body.Hollow(vertex.origin));
    return vertex;
}

/// Where a strap crosses the shoulder on the side of `x`.
Vertex Crest(const Body& body, float x) {
    // The sign of x picks the side, while the height comes from its absolute value and is thus the
    // same for both.
    Vertex vertex = body.TorsoAt(std::copysign(kPi / 2, x), body.Below(kPi / 2, std::abs(x) - 0.026f * body.Size()));
    vertex.position += vertex.normal * 0.012f;
    return vertex;
}

Mesh Strap(const Ring& path, float width, Color color) {
    // The flatness falls as the width grows, so the thickness stays 0.003: a width of 0.008 gives
    // a half of 0.004 and a flatness of 0.375. The width must not be zero.
    return Sweep(path, {.width = width / 2, .flatness = 0.003f / width, .sides = 4}).Tint(color).Outline(0.5f);
}

/// Hangs from the right shoulder to the front of the left hip.
void ShoulderBag(Item& item) {
    Body body(item.doll);
    Pouch pouch(item);
    float size = body.Size(), top = body.Waist() - 0.045f, x = -0.068f * size, crest = Crest(body, x).origin.y;
    Vertex seat = body.TorsoAt(0.72f, top - pouch.half.y);
    seat.normal = glm::normalize(Vec3(0.62f, item.doll.IsFemale() ? 0.3f : 0.1f, 0.78f));
    // Moves the bag out along its new facing by the body's envelope, a small gap and half the
    // bag's depth, so that its back clears the clothes.
    seat.position += seat.normal * (body.Envelope(seat.origin.y) + 0.008f + pouch.half.z);
    seat.weights = Weights("Hips").Toward("UpperLegL", 0.3f);
    item.Add(pouch.Build().Pin(seat), pouch.fabric.finish);

    // The strap's two ends, in the bag's own space. Pinning them to the same seat as the bag keeps
    // them attached wherever it sits.
    Mesh ends{{{.position = {-0.6f * pouch.half.x, 0.7f * pouch.half.y, 0}},
               {.position = {0.75f * pouch.half.x, 0.6f * pouch.half.y, 0}}}};
    ends.Pin(seat);
    Ring path{ends.vertices[0]};
    // As t grows, the strap rises from `top` to the crest and crosses from the left to the right
    // shoulder; at size 1 it passes the middle near t = 0.45. The loop for the back runs t
    // downwards, so the path stays in order.
    for (float t : {0.3f, 0.45f, 0.58f, 0.72f, 0.86f, 0.96f})
        path.push_back(Over(body, true, glm::mix(0.055f * size, x, t), glm::mix(top, crest, t)));
    path.push_back(Crest(body, x));
    for (float t : {0.95f, 0.82f, 0.62f, 0.42f, 0.26f})
        path.push_back(Over(body, false, glm::mix(0.115f * size, x, t), glm::mix(top, crest, t)));
    for (Vec2 round : {Vec2(2, 0.042f), Vec2(1.45f, 0.012f)}) {
        // The reference is used before the next emplace_back, which could move the path's
        // elements.
        Vertex& side = path.emplace_back(body.TorsoAt(round.x, top + round.y));
        side.position += side.normal * (0.016f + 0.45f * body.Hollow(side.origin));
    }
    path.push_back(ends.vertices[1]);
    item.Add(Strap(path, item.recipe.Number("strapWidth", 0.008f), item.recipe.Tint("strap", pouch.fabric.trim)));
}

void Backpack(Item& item) {
    Body body(item.doll);
    Pouch pouch(item);
    float size = body.Size(), x = 0.07f * size, crest = Crest(body, x).origin.y;
    Vertex seat{.position = Over(body, false, 0, body.Chest()).position, .normal = -kFront, .weights = "Chest"};
    // Of the point on the back just z is kept. The bag's upper edge lies 0.06 below the crest, and
    // its front is pushed back by half its depth, less 0.004 to keep it close.
    seat.position = {0, crest - 0.06f - pouch.half.y, seat.position.z - pouch.half.z + 0.004f};
    item.Add(pouch.Build().Pin(seat), pouch.fabric.finish);

    // From the back over the shoulder, down the front and round under the arm to the back again.
    // The growing angles below lead backwards while the height drops from about 0.156 to 0.185 of
    // the size below the crest.
    Ring path{Over(body, false, 0.04f, crest - 0.09f), Over(body, false, 0.9f * x, crest - 0.016f), Crest(body, x)};
    for (Vec2 step : {Vec2(1, 0.014f), Vec2(1.03f, 0.045f), Vec2(1.08f, 0.085f), Vec2(1.17f, 0.125f)}) {
        path.push_back(Over(body, true, step.x * x, crest - step.y * size));
    }
    for (float angle : {1.45f, 2.05f, 2.6f}) {
        Vertex& side = path.emplace_back(body.TorsoAt(angle, crest - (0.12f + 0.025f * angle) * size));
        side.position += side.normal * (0.012f + body.Hollow(side.origin));
    }
    // One strap is built, at positive x, and Pair supplies its counterpart.
    item.Add(Strap(path, 0.016f * size, item.recipe.Tint("strap", pouch.fabric.trim)).Pair());
}

const Shape kHandbag("handbag", Handbag);
const Shape kShoulderBag("shoulder_bag", ShoulderBag);
const Shape kBackpack("backpack", Backpack);

}  // namespace
}  // namespace Bake::Wardrobe
