/*
 * Adds a garment's extras as its recipe asks for them. Flat ones are drawn as SVG on the front,
 * back and sleeve pieces, and solid ones are meshes added to the layer's item; buttons and the zip
 * do both. The recipe and the body work in metres but the pieces are drawn in millimetres, hence
 * the factors of 1000. Heights count downward from the neck seam, and AddDetails runs every step,
 * each of which does nothing if its entry is absent.
 */
#include "bake/wardrobe/garments/Layer.h"
#include "bake/wardrobe/garments/Trims.h"

namespace Bake::Wardrobe {
namespace {

/// How far below the neck seam the fronts meet.
float Closure(const Layer& layer) {
    return layer.neckline.depth;
}

void AddButtons(const Layer& layer) {
    int count = int(layer.recipe.Number("buttons", 0));
    if (count == 0) return;
    float top = Closure(layer), hem = layer.Length(), apart = layer.recipe.Number("buttonRows", 0);
    Color color = layer.recipe.Tint("buttonColor", kIvory);
    // Something worn under it, or a double row of buttons, makes this a jacket: bigger buttons,
    // and a front edge that runs to the hem.
    bool jacket = layer.recipe.Has("under") || apart > 0;
    // The last button stays at least 26 mm above the hem, whatever the recipe says.
    float last = std::min(hem - 0.026f, layer.recipe.Number("lastButton", hem));
    if (layer.gap == 0) {
        // Only fronts that meet get an edge line, 8 mm beside the middle or 12 mm beyond a double
        // row: `apart` of 0.03 puts it at 42. It starts 10 mm above the point where the fronts
        // meet.
        layer.front.Seam(fmt::format("M{} {}V{}", apart > 0 ? 1000 * apart + 12 : 8, 1000 * top - 10,
                                     1000 * (jacket ? hem : last + 0.026f)),
                         !jacket);
    }
    for (float depth : Steps(top + (layer.neck == "v" ? 0.014f : 0.034f), last, count)) {
        // On an open front the buttons sit 8 mm beyond the gap on the doll's right; otherwise they
        // sit on the middle line, or `apart` from it.
        float x = layer.gap > 0 ? -layer.gap - 0.008f : apart;
        Mesh button =
            Button((jacket ? 0.0065f : 0.0048f) * layer.body.Size(), color).Pin(layer.Front(x, depth, 0.0012f));
        // Only a double row is mirrored, since a button on the middle line would land on itself.
        layer.item.Add(apart > 0 ? button.Pair() : button, layer.fabric.finish);
    }
}

void AddZip(const Layer& layer) {
    if (!layer.recipe.Flag("zip")) return;
    std::string path = fmt::format("M0 0V{}", 1000 * layer.Length());
    // The dark tape is drawn first and the dashed teeth over it, along the same path.
    layer.front.Draw(
        R"(<path d="{0}" stroke="{1}" stroke-width="9"/><path d="{0}" stroke="#EEE8EE" stroke-width="4" stroke-dasharray="2 1"/>)",
        path, Hex(Shade(layer.fabric.color, 0.7f)));
    layer.item.Add(Ellipsoid({0.004f, 0.01f, 0.002f}, 4, 3)
                       .Tint(Rgb(0xEEE8EE))
                       .Pin(layer.Front(0, Closure(layer) + 0.03f, 0.002f)),
                   kMetal);
}

Mesh Necktie(const Layer& layer, Color color, float length) {
    std::vector<Ring> rows;
    // Each step is a distance down and a half width. A length of 0.2 gives rows at 0.03, 0.06,
    // 0.11, 0.15, 0.182 and 0.2; below about 0.109 they would no longer run in order. Both edges
    // are placed here, so no mirroring is needed.
    for (Vec2 step : {Vec2(0.03f, 0.004f), Vec2(0.06f, 0.009f), Vec2(0.35f * length + 0.04f, 0.012f),
                      Vec2(0.65f * length + 0.02f, 0.014f), Vec2(length - 0.018f, 0.016f), Vec2(length, 0.001f)}) {
        rows.push_back({layer.Front(-step.y, step.x, 0.003f), layer.Front(step.y, step.x, 0.003f)});
    }
    Mesh knot = Lathe({{0, 0.01f}, {0.011f, 0.008f}, {0.005f, -0.011f}}, 6).Scale({1, 1, 0.6f}).Outline(0.5f);
    return Applique(rows, color).Add(knot.Tint(Shade(color, 0.15f)).Pin(layer.Front(0, 0.025f, 0.005f)));
}

Mesh Drawstrings(const Layer& layer, Color color) {
    Ring cord;
    for (float t : Steps(0, 1, 4))
        cord.push_back(layer.Front(0.018f + 0.005f * t, glm::mix(0.04f, 0.125f, t) * layer.body.Size(), 0.004f));
    // The cord thickens over its last 30 percent into an end, and Pair makes the second one.
    return Sweep(cord, {.width = {{0, 0.0022f}, {0.7f, 0.0022f}, {1, 0.0036f}}, .sides = 3})
        .Tint(color)
        .Outline(0.4f)
        .Pair();
}

void AddTie(const Layer& layer) {
    std::string style = layer.recipe.Choice("tie", {"none", "ribbon", "bow", "necktie", "cords"});
    // Leaves before the colour is read, so a recipe without a tie is not asked for one.
    if (style == "none") return;
    Color color = layer.recipe.Tint("tieColor");
    float size = layer.body.Size();
    // The knot sits 6 mm below the point where the fronts meet, but at least 28 mm below the neck
    // seam: a depth of 0.01 gives 0.028, and 0.05 gives 0.056. Only the two bows use it.
    Vertex knot = layer.Front(0, std::max(Closure(layer) + 0.006f, 0.028f), 0.008f);
    // Leans the normal toward the front, so that a bow faces forward more than the sloping chest
    // does.
    knot.normal = glm::normalize(knot.normal + kFront * 0.6f);
    Mesh tie = style == "ribbon"    ? Bow(0.078f * size, 0.056f, color).Pin(knot)
               : style == "bow"     ? Bow(0.054f * size, 0, color).Pin(knot)
               : style == "necktie" ? Necktie(layer, color, layer.recipe.Number("tieLength", 0.2f) * size)
                                    : Drawstrings(layer, color);
    layer.item.Add(tie, layer.fabric.finish);
}

/// Straps over both shoulders, for a bodice that ends under the arms.
void AddStraps(const Layer& layer) {
    // The recipe gives the full width, and each edge of the strap lies half of it from the centre
    // line. At size 1, `straps` of 0.03 puts the edges 47 and 77 mm out at the shoulder.
    float half = layer.recipe.Number("straps", 0) / 2;
    if (half == 0) return;
    const Body& body = layer.body;
    bool bib = layer.neck == "bib";
    std::vector<Ring> rows(2);
    for (int side = 0; side < 2; ++side) {
        float offset = side ? half : -half, x = (bib ? 0.04f : 0.052f) * body.Size() + offset,
              top = 0.062f * body.Size() + offset;
        // Steps down from the neck by 0.5 mm until the side of the torso is as far out as this
        // edge, which is where it crosses the shoulder. The torso must reach that width, or the
        // search has no end.
        float crest = body.Neck();
        while (body.TorsoAt(kPi / 2, crest).position.x < top) crest -= 0.0005f;
        // Climbs the front, crosses the crest and goes down the back, nine points for each edge.
        // The lower ends lie 8 mm below the bodice's edge, so the strap overlaps it.
        for (float t : {0.f, 0.35f, 0.65f, 0.9f}) {
            rows[side].push_back(layer.On(
                body.FrontAt(glm::mix(x, top, t), glm::mix(body.Neck() - layer.neckline.depth - 0.008f, crest, t)),
                0.001f));
        }
        rows[side].push_back(layer.On(body.TorsoAt(kPi / 2, crest), 0.001f));
        for (float t : {0.92f, 0.7f, 0.4f, 0.f}) {
            rows[side].push_back(layer.On(
                body.BackAt(glm::mix(x, top, t), glm::mix(body.Neck() - layer.neckline.backDepth - 0.008f, crest, t)),
                0.001f));
        }
    }
    Mesh strap = Applique(rows, layer.fabric.trim);
    // The buckle is added before Pair, so both straps get one.
    if (bib)
        strap.Add(Button(0.008f, kGold).Pin(layer.Front(0.04f * body.Size(), layer.neckline.depth + 0.006f, 0.003f)));
    layer.item.Add(strap.Pair(), layer.fabric.finish);
}

void DrawPockets(const Layer& layer) {
    // Only the starting places follow the doll's size and the garment's length; the relative,
    // lower case steps in the paths are plain millimetres, so most of a pocket's outline keeps its
    // size.
    float size = layer.body.Size(), hem = 1000 * layer.Length(),
          chest = 1000 * (layer.body.Neck() - layer.body.Chest());
    for (const std::string& style : layer.recipe.Texts("pockets")) {
        if (style == "pouch") {
            // Starts and ends on the middle line, so this is half an outline. With the hem at 400
            // it runs from 308 to 358.
            layer.front.Seam(fmt::format("M0 {}H{}q4 30 24 36v26H0", hem - 92, 36 * size), true);
        } else if (style == "chest" || style == "flaps") {
            // After `z` the pen is back at the first corner, so the flap's line starts 9 mm below
            // it.
            layer.front.Seam(fmt::format("M{} {}h36v32l-18 8-18-8zm0 9l18 5 18-5", 38 * size, chest - 26),
                             style == "flaps");
        } else if (style == "hip") {
            layer.front.Seam(fmt::format("M{} {}l40-4 1 12-40 4z", 46 * size, hem - 52), true);
        } else if (style == "bib") {
            layer.front.Seam(fmt::format("M0 {}h27v32l-27 12", 1000 * layer.neckline.depth + 28), true);
        } else if (style == "square") {
            // The folded cloth comes first, and the welt is then drawn across its base.
            layer.front.Draw(R"(<path d="M{} {}l8-13 7 7 6-8 7 11z" fill="#FFF8F3"/>)", 64 * size, chest - 2);
            layer.front.Seam(fmt::format("M{} {}l34-3v6l-34 3z", 64 * size - 3, chest - 2));
        } else {
            layer.recipe.Fail("there is no pocket " + style);
        }
    }
}

void DrawMotif(const Layer& layer) {
    std::string name = layer.recipe.Text("motif", "");
    if (name.empty()) return;
    Print motif(layer.recipe, name, layer.recipe.Tints("motifInks"));
    // The point's x and y are the place in metres, and its z is the scale.
    Vec3 place = layer.recipe.Point("motifAt", Vec3(0, 0.125f * layer.body.Size(), layer.body.Size()));
    // SVG applies the transforms from right to left: the print is centred on the origin, scaled,
    // then moved, so its centre stays put at any scale. The raw string needs its own delimiter
    // because the text contains a bracket followed by a quote.
    layer.front.Draw(R"svg(<g transform="translate({} {}) scale({}) translate({} {})">{}</g>)svg", 1000 * place.x,
                     1000 * place.y, place.z, -motif.size.x / 2, -motif.size.y / 2, motif.svg);
}

/// A ceremonial sash from the right shoulder to the left hip.
void DrawSash(const Layer& layer) {
    if (!layer.recipe.Has("sash")) return;
    float size = layer.body.Size();
    for (const Piece* piece : {&layer.front, &layer.back}) {
        // The 33 mm band over the 42 mm one leaves 4.5 mm of trim showing along each edge.
        piece->Draw(R"(<g fill="none"><path d="M{0} 10L{1} {2}" stroke="{3}" stroke-width="42"/>)"
                    R"(<path d="M{0} 10L{1} {2}" stroke="{4}" stroke-width="33"/></g>)",
                    -92 * size, 128 * size, 1000 * layer.Length() - 20, Hex(layer.fabric.trim),
                    Hex(layer.recipe.Tint("sash")));
    }
}

/// Fringed pads on both shoulders.
void AddEpaulettes(const Layer& layer) {
    if (!layer.recipe.Flag("epaulettes")) return;
    Mesh pad = Lathe({{0, 0.009f}, {0.026f, 0.007f}, {0.031f, 0}, {0.033f, -0.02f}}, 14).Scale({1.3f, 1, 1.1f});
    for (size_t i = 0; i < pad.vertices.size(); ++i) {
        // Counts the vertices as rows of 15, 14 sides and the repeated first one. From 30 on, the
        // last two rows, odd columns are darkened as fringe: 31 is dark, 45 is not. Changing the
        // sides or the profile means changing these numbers.
        pad.vertices[i].color = Shade(layer.fabric.trim, i >= 30 && i % 15 % 2 ? 0.6f : 0);
    }
    Vertex spot = layer.On(layer.body.TorsoAt(kPi / 2, layer.body.Below(kPi / 2, 0.094f * layer.body.Size())), 0.002f);
    // Takes only the position and weights of the spot, not its normal, so the pad keeps the tilt
    // it is given here.
    layer.item.Add(pad.Turn(kFront, -17).Move(spot.position).Bind(spot.weights).Pair(), {.gloss = 0.5f});
}

void DrawSleeveStripes(const Layer& layer) {
    if (!layer.recipe.Has("stripes")) return;
    // Two 6 mm stripes with 6 mm between them, from 50 mm above the piece's origin to 32 mm short
    // of the sleeve's end. An arm of 0.5 with a full sleeve ends them at 468.
    layer.sleeve.Draw(R"(<path d="M-6-50V{0}M6-50V{0}" stroke="{1}" stroke-width="6"/>)",
                      1000 * layer.body.ArmLength() * layer.sleeveLength - 32, Hex(layer.recipe.Tint("stripes")));
}

}  // namespace

// The sash is drawn first, and the motif, pockets and front edge after it, so changing the order
// can change what covers what.
void AddDetails(const Layer& layer) {
    DrawSash(layer);
    DrawMotif(layer);
    DrawSleeveStripes(layer);
    DrawPockets(layer);
    AddButtons(layer);
    AddZip(layer);
    AddTie(layer);
    AddStraps(layer);
    AddEpaulettes(layer);
}

}  // namespace Bake::Wardrobe
