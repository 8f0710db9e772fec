/*
 * Cuts, fits and draws one garment of the upper body. The constructor reads the recipe and settles
 * two things that the rest relies on: the room between skin and cloth, and a region of signed
 * lines that are positive where cloth remains. Sewing draws on the pattern pieces, lifts the
 * body's surface by that room, trims it to the region and then takes away what outer layers hide.
 * Collars and details find the same surface through `On` and `Front`.
 */
#include "bake/wardrobe/garments/Layer.h"

#include <algorithm>
#include <map>

#include "bake/wardrobe/garments/Trims.h"

namespace Bake::Wardrobe {
namespace {

/// The longest top ends this far below the waist seam; the female's has to leave room for a skirt.
float Longest(const Body& body) {
    return body.Wearer().IsFemale() ? 0.095f : 0.135f;
}

Piece BodicePiece(Item& item, const Body& body, const Fabric& fabric) {
    float half = 160 * body.Size();
    // Reaches to the longest hem allowed, whatever the recipe's own hem is. Height 0 is the neck
    // seam.
    return Piece(item, fabric, {-half, 0}, {half, 1000 * (body.Neck() - body.Waist() + Longest(body))});
}

Fabric SleeveFabric(const Recipe& recipe) {
    Fabric fabric(recipe);
    // A print would cover the separate colour, so it is dropped.
    if (recipe.Has("sleeveColor")) fabric.pattern.clear();
    fabric.color = recipe.Tint("sleeveColor", fabric.color);
    return fabric;
}

float SleeveLength(const Recipe& recipe) {
    return recipe.Text("sleeve", "none") == "none" ? 0 : recipe.Number("sleeveLength", 1);
}

Layer::Neckline ReadNeckline(const Recipe& recipe, const std::string& neck, float size) {
    static const std::map<std::string, Layer::Neckline> kCuts{
        {"crew", {0.046f, 0.026f, 0.012f, 2}},    {"high", {0.036f, 0.006f, 0.005f, 2}},
        {"scoop", {0.058f, 0.062f, 0.03f, 2.2f}}, {"v", {0.05f, 0.075f, 0.012f, 1.15f}},
        {"square", {0.058f, 0.07f, 0.05f, 6}},    {"straight", {1, 0.088f, 0.105f, 2}},
        {"bib", {0.052f, 0.1f, 0.12f, 2}}};
    // Under a shirt collar, a crew neck is cut like a high one.
    Layer::Neckline cut = kCuts.at(neck == "crew" && recipe.Text("collar", "") == "shirt" ? "high" : neck);
    // `neckDepth` is taken in metres as it stands, while the table's values grow with the body.
    return {cut.width * size * (size > 1 ? 1.06f : 1), recipe.Number("neckDepth", cut.depth * size),
            cut.backDepth * size, cut.shape};
}

/// The room in a sleeve, by reach.
Profile SleeveEase(const std::string& style, float length, float ease) {
    // Each pair is a reach along the arm and the room there. The puff is gathered in again at
    // 0.247, just above the plain ease.
    if (style == "puff")
        return {{0, ease}, {0.04f, 0.009f}, {0.074f, 0.014f}, {0.148f, 0.02f}, {0.2f, 0.017f}, {0.247f, ease + 0.001f}};
    if (style == "bishop")
        return {{0, ease}, {0.3f, 0.009f}, {0.69f, 0.018f}, {0.81f, 0.022f}, {0.926f, 0.006f}, {1, 0.006f}};
    // The bell's points scale with the sleeve, so it is widest at its end however short it is.
    if (style == "bell") return {{0, ease}, {0.45f * length, ease + 0.002f}, {length, ease + 0.022f}};
    if (style == "loose")
        return {{0, ease}, {0.25f, ease + 0.005f}, {0.81f, ease + 0.009f}, {0.926f, ease + 0.002f}, {1, ease}};
    if (style == "straight") return {{0, ease}, {0.5f, ease + 0.004f}, {1, ease + 0.007f}};
    return ease;
}

}  // namespace

// Members are set up in the order the header declares them. `sleeve` comes before `sleeveLength`
// and has to work out the length itself, and `_hem` needs `_tucked` first. Without sleeves the
// sleeve piece still exists, 49 mm high.
Layer::Layer(Item& target, const Body& wearer, const Recipe& from, int beneath)
    : item(target),
      body(wearer),
      recipe(from),
      fabric(from),
      front(BodicePiece(item, body, fabric)),
      back(BodicePiece(item, body, fabric)),
      sleeve(item, SleeveFabric(from), {-108, -45}, {108, 1000 * body.ArmLength() * SleeveLength(from) + 4}),
      neck(recipe.Choice("neck", {"crew", "high", "scoop", "v", "square", "straight", "bib"})),
      neckline(ReadNeckline(recipe, neck, body.Size())),
      gap(recipe.Number("gap", 0)),
      sleeveLength(SleeveLength(recipe)),
      _tucked(!recipe.Has("hem")),
      _hem(body.Waist() - (_tucked ? 0.002f : std::min(recipe.Number("hem"), Longest(body)))) {
    std::string fit = recipe.Choice("fit", {"close", "easy", "loose"});
    // Every layer beneath adds 4 mm: a loose jacket over one shirt stands 5 + 4 = 9 mm off the
    // body.
    _ease = (fit == "close" ? 0.003f : fit == "easy" ? 0.004f : 0.005f) + 0.004f * beneath;
    _drape = fit == "close" ? 0.1f : fit == "easy" ? 0.5f : 1;
    _sleeveEase = SleeveEase(recipe.Choice("sleeve", {"none", "close", "straight", "loose", "puff", "bishop", "bell"}),
                             sleeveLength, _ease);
    _bound = {NeckLine()};
    if (gap > 0) {
        // The back and the arms get a fixed positive value and are never cut. In front, with a
        // half gap of 0.03, a point at x = 0.05 gives 0.02 and stays, while one at 0.01 gives
        // -0.02 and goes.
        _bound.push_back([half = gap](const Vertex& v) {
            return v.origin.z < 0 || v.reach > 0 ? 0.05f : std::abs(v.origin.x) - half;
        });
    }
    if (sleeveLength == 0) _bound.push_back(ArmLine());
    // Has to come last, because it copies `_bound` and reads `_hem` and `sleeveLength`.
    _region = Outline();
}

Line Layer::NeckLine() const {
    return [cut = neckline, style = neck, top = body.Neck(), waist = body.Waist()](const Vertex& v) {
        float x = std::abs(v.origin.x), depth = top - v.origin.y, frontness = Ease(-0.03f, 0.015f, v.origin.z);
        float deepest = glm::mix(cut.backDepth, cut.depth, frontness);
        if (style == "bib") {
            // The side edge moves outward by up to 6 cm toward the waist. The smaller of the two
            // values counts, so cloth must lie both below the top edge and inside the sides.
            float side = cut.width + 0.06f * Ease(waist + 0.07f, waist - 0.01f, v.origin.y) - x;
            return std::min(depth - deepest, side);
        }
        // In front the edge dips by up to 12 mm at the middle, from a depth of 0.088 to 0.1 at
        // size 1.
        if (style == "straight") return depth - deepest - 0.012f * frontness * Ease(0.035f, 0, x);
        // The opening is a superellipse on which `norm` is 1. Dividing by the length of the slope
        // turns the excess into approximate metres: for a crew neck 0.026 deep, a point in the
        // middle at 0.052 has norm 2 and gives about 0.026. The lower limit of 1e-3 keeps negative
        // depths out of the powers.
        Vec2 share = glm::max(Vec2(x / cut.width, depth / deepest), 1e-3f), powers = glm::pow(share, Vec2(cut.shape));
        float norm = std::pow(powers.x + powers.y, 1 / cut.shape);
        Vec2 slope = glm::pow(share / norm, Vec2(cut.shape - 1)) / Vec2(cut.width, deepest);
        return (norm - 1) / glm::length(slope);
    };
}

Line Layer::ArmLine() const {
    return [shoulder = body.Wearer().At("UpperArmL"), size = body.Size()](const Vertex& v) {
        if (v.reach > 0) return -0.02f;
        // Above the shoulder joint only the sideways distance counts, so the armhole runs straight
        // up there instead of closing.
        Vec2 offset(std::abs(v.origin.x) - shoulder.x, std::min(v.origin.y - shoulder.y, 0.f));
        return (glm::length(offset / (Vec2(0.033f, 0.055f) * size)) - 1) * 0.035f;
    };
}

Region Layer::Outline() const {
    Region region = _bound;
    region.push_back(Above(_hem));
    if (sleeveLength > 0 && sleeveLength < 1) {
        // Reach is a share of the arm, and multiplying by the arm's length makes it metres like
        // the other lines.
        region.push_back(
            [end = sleeveLength, arm = body.ArmLength()](const Vertex& v) { return (end - v.reach) * arm; });
    }
    return region;
}

float Layer::EaseAt(const Vertex& skin) const {
    if (skin.reach > 0) return _sleeveEase(skin.reach);
    float y = skin.origin.y, waist = body.Waist();
    if (_tucked) {
        // A tucked top puffs out over the body's hollows, then narrows over the last 4 cm to at
        // most 5 mm at the waist seam.
        float bloused = _ease + _drape * body.Hollow(skin.origin);
        return glm::mix(std::min(_ease, 0.005f), bloused, Ease(waist, waist + 0.04f, y));
    }
    auto clear = [&](float height) {
        // A hem that reaches the waist has to clear the envelope there; one that ends more than 1
        // cm above it does not.
        return _ease + (_hem > waist + 0.01f ? 0 : body.Envelope(height) * Ease(waist + 0.08f, waist + 0.01f, height));
    };
    if (y >= body.Chest()) return _ease;
    // Loose cloth falls in a straight line from the chest to the hem.
    Vertex chest = body.Level(skin.origin, body.Chest()), hem = body.Level(skin.origin, _hem);
    Vec3 straight = glm::mix(chest.position + chest.normal * _ease, hem.position + hem.normal * clear(_hem),
                             (body.Chest() - y) / (body.Chest() - _hem));
    // Measures horizontally how far the straight fall stands off the skin. Only the excess over
    // `clear` is used, so cloth never comes closer than that. At an easy fit with 4 mm clear and
    // 12 mm of room, the result is 4 + 0.75 * 8 = 10 mm.
    float room = glm::dot(straight - skin.origin, glm::normalize(skin.normal * Vec3(1, 0, 1)));
    return clear(y) + std::min(_drape + 0.25f, 1.f) * std::max(room - clear(y), 0.f);
}

Vertex Layer::On(Vertex skin, float lift) const {
    skin.position += skin.normal * (EaseAt(skin) + lift);
    return skin;
}

Vertex Layer::Front(float x, float depth, float lift) const {
    return On(body.FrontAt(x, body.Neck() - depth), lift);
}

void Layer::DrawFolds() const {
    float hem = 1000 * Length(), chest = 1000 * (body.Neck() - body.Chest()), size = body.Size();
    for (const Piece* piece : {&front, &back}) {
        if (_tucked) {
            piece->Shadow(hem, hem - 26, 0.22f);
            for (float x : {26.f, 58.f, 86.f})
                piece->Fold({x * size, hem + 8}, {x * size * 1.2f, hem - 28 - x / 3}, 2.2f + 2 * _drape);
        } else if (_drape > 0.3f) {
            piece->Fold({96 * size, chest + 20}, {58 * size, chest + 92}, 4);
            piece->Fold({100 * size, hem - 62}, {52 * size, hem - 30}, 3);
        }
        piece->Fold({104 * size, chest - 22}, {76 * size, chest - 4}, 2.5f);
    }
    float arm = 1000 * body.ArmLength();
    std::string style = recipe.Text("sleeve", "none");
    // `Fold` mirrors by default, so these four positions make eight folds around the sleeve.
    for (float x : {10.f, 36.f, 62.f, 88.f}) {
        if (style == "puff") sleeve.Fold({x, 0.25f * arm}, {x + 3, 0.11f * arm}, 3.5f);
        if (style == "puff") sleeve.Fold({x - 4, -44}, {x, 8}, 3);
        if (style == "bishop" || style == "loose") sleeve.Fold({x, 0.94f * arm}, {x + 5, 0.78f * arm - x / 4}, 3);
    }
    sleeve.Fold({30, 0.47f * arm}, {96, 0.53f * arm}, 3.5f);
    sleeve.Fold({100, 0.55f * arm}, {44, 0.6f * arm}, 3);
}

void Layer::DrawBands() const {
    std::string cuffs = recipe.Choice("cuffs", {"plain", "band", "rib"}),
                band = recipe.Choice("hemBand", {"plain", "band", "rib"});
    float end = 1000 * body.ArmLength() * sleeveLength, hem = 1000 * Length();
    if (cuffs == "plain") {
        sleeve.Stitches(fmt::format("M0 {}H110", end - 8), Shade(SleeveFabric(recipe).color, 0.4f));
    } else {
        // The band runs 5 mm past the end, so the cloth's edge lies within it.
        sleeve.Band(end - (sleeveLength > 0.9f ? 31 : 13), end + 5, fabric.trim, cuffs == "rib");
    }
    for (const Piece* piece : {&front, &back}) {
        if (band != "plain") piece->Band(hem - (band == "rib" ? 24 : 12), hem + 5, fabric.trim, band == "rib");
        if (band == "plain" && !_tucked) piece->Stitches(fmt::format("M0 {}H200", hem - 9), Shade(fabric.color, 0.4f));
    }
}

void Layer::SewFrills(const Mesh& cloth) const {
    std::vector<std::string> places = recipe.Texts("frills");
    Frill frill{.color = recipe.Tint("frillColor", fabric.trim), .lace = recipe.Flag("lace")};
    auto wanted = [&](const char* place) { return std::find(places.begin(), places.end(), place) != places.end(); };
    for (const Ring& edge : Edges(cloth)) {
        auto all = [&](auto test) { return std::all_of(edge.begin(), edge.end(), test); };
        // An edge loop wholly on one side of the body is a sleeve end or an armhole. Of the
        // others, one that stays near the hem is the hem, and the rest count as the neck.
        bool onOneSide = all([](auto& v) { return v.origin.x > 0; }) || all([](auto& v) { return v.origin.x < 0; });
        if (onOneSide) {
            Frill{frill.color, sleeveLength > 0 ? 0.02f : 0.028f, 7, 0.5f, frill.lace}.Sew(
                item, wanted("sleeves") ? edge : Ring());
        } else if (all([&](auto& v) { return v.origin.y < _hem + 0.01f; })) {
            Frill{frill.color, 0.03f, 14, 0.4f, frill.lace}.Sew(item, wanted("hem") ? edge : Ring());
        } else {
            Frill{frill.color, 0.036f, 16, 0.8f, frill.lace, -kUp}.Sew(item, wanted("neck") ? edge : Ring());
        }
    }
}

void Layer::Sew(const std::vector<Region>& outer) const {
    // Folds go first, so that the bands cover their ends.
    DrawFolds();
    DrawBands();
    Mesh skin = body.Upper({front.Id(), back.Id(), sleeve.Id()});
    Mesh cloth = Within(Lifted(skin, [&](const Vertex& v) { return EaseAt(v); }), _region);
    // Frills and hem are taken from the whole cloth, before outer layers cut it; otherwise those
    // cuts would count as edges too.
    SewFrills(cloth);
    Mesh hem = Hem(cloth, recipe.Has("binding") || recipe.Has("hemBand") ? fabric.trim : fabric.color);
    if (float binding = recipe.Number("binding", 0); binding > 0) {
        Region inner;
        // Each line moves inward by the binding's width. At 0.008, a point 5 mm inside the neck
        // edge gives -0.003 and becomes binding. Hem and sleeve ends are not in `_bound` and get
        // none.
        for (const Line& line : _bound) inner.push_back([=](const Vertex& v) { return line(v) - binding; });
        cloth = Within(cloth, inner).Add(Without(cloth, inner).Map(PanelId::Plain).Tint(fabric.trim));
    }
    for (const Region& region : outer) {
        cloth = Without(cloth, region);
        hem = Without(hem, region);
        Shadow(cloth, region);
    }
    // Comes after all the cutting, as uv is in millimetres until here. The binding is on the plain
    // panel and keeps its uv.
    for (const Piece* piece : {&front, &back, &sleeve}) piece->Map(cloth);
    item.Add(cloth.Add(hem), fabric.finish);
}

}  // namespace Bake::Wardrobe
