/*
 * Registers the shapes for tops, skirts, trousers and sets, and builds the parts they share. A top
 * is worked from the outermost layer inward: each layer is cut by the regions of those already
 * sewn, and the bare skin is cut by all of them last. Recipes are checked for unread keys only
 * after everything that reads them has run.
 */
#include "bake/wardrobe/garments/Garments.h"

#include "bake/wardrobe/garments/Layer.h"
#include "bake/wardrobe/garments/Trims.h"

namespace Bake::Wardrobe {
namespace {

// A top without `hem` is tucked in, and the skirt is then built as part of a dress.
void Set(Item& item) {
    Body body(item.doll);
    bool dress = item.recipe.Has("skirt");
    Recipe top = item.recipe.Record("top"), bottom = item.recipe.Record(dress ? "skirt" : "trousers");
    AddTop(item, body, top);
    if (dress) {
        AddSkirt(item, body, bottom, !top.Has("hem"));
    } else {
        AddTrousers(item, body, bottom);
    }
    top.RejectUnread();
    bottom.RejectUnread();
}

const Shape kTop("top", [](Item& item) { AddTop(item, Body(item.doll), item.recipe); });
const Shape kSkirt("skirt", [](Item& item) { AddSkirt(item, Body(item.doll), item.recipe, false); });
const Shape kTrousers("trousers", [](Item& item) { AddTrousers(item, Body(item.doll), item.recipe); });
const Shape kSet("set", Set);

}  // namespace

void AddTop(Item& item, const Body& body, const Recipe& recipe) {
    std::vector<Recipe> layers{recipe};
    while (layers.back().Has("under")) layers.push_back(layers.back().Record("under"));
    std::vector<Region> covered;
    for (size_t i = 0; i < layers.size(); ++i) {
        // The last argument counts what is worn beneath: with a jacket over a shirt, the jacket
        // gets 1 and the shirt 0.
        Layer layer(item, body, layers[i], int(layers.size() - 1 - i));
        layer.Sew(covered);
        AddCollar(layer);
        AddDetails(layer);
        covered.push_back(layer.Covers());
        // The first layer is the caller's own recipe, so checking it is left to the caller, as in
        // `Set`.
        if (i > 0) layers[i].RejectUnread();
    }
    Mesh skin = Within(body.Upper(), {Above(body.Waist())});
    for (const Region& region : covered) skin = Without(skin, region);
    // The hands are added after the cuts, so no layer's region removes them.
    item.Add(skin.Skin().Add(body.Hands()));
}

void AddLegs(Item& item, const Body& body, const Recipe& recipe, float top) {
    if (recipe.Has("trousers")) {
        Recipe trousers = recipe.Record("trousers");
        AddTrousers(item, body, trousers, top);
        return trousers.RejectUnread();
    }
    Mesh legs = Within(body.Lower(), {Beneath(top)});
    if (recipe.Has("leggings")) {
        return item.Add(legs.Tint(recipe.Tint("leggings")));
    }
    float knee = body.Wearer().At("LowerLegL").y;
    item.Add(legs.Skin().Each([&](Vertex& v) {
        // The blush peaks at knee height, is gone 5 cm above and below, and shows only where the
        // skin faces forward.
        float blush = Ease(0.05f, 0, std::abs(v.origin.y - knee)) * Ease(0.6f, 1, v.normal.z);
        v.color = Engine::Lerp(Engine::Lerp(Color::White(), Rgb(0xFFEAE8), blush), Rgb(0xF2D6D4),
                               Ease(top - 0.16f, top, v.origin.y) * Ease(0.15f, 0.3f, v.origin.y));
    }));
}

void AddWaistband(Item& item, const Body& body, const Recipe& recipe, const Fabric& fabric) {
    Color color = recipe.Tint("belt", recipe.Tint("band", fabric.color));
    float top = body.Waist() + 0.005f, bottom = top - 0.024f, room = body.Envelope(top) - 0.001f;
    auto at = [&](float angle, float y, float lift) {
        Vertex vertex = body.TorsoAt(angle, y);
        // Moving out horizontally keeps the point at the height asked for.
        vertex.position += glm::normalize(vertex.normal * Vec3(1, 0, 1)) * lift;
        return vertex;
    };
    Mesh band = Sheet(24, 1, [&](float u, float v) { return at(2 * kPi * u, glm::mix(top, bottom, v), room); });
    item.Add(band.Tint(color).Add(Hem(band, color)), fabric.finish);

    // Half a millimetre beyond the band, so that a buckle or button does not sink into it.
    Vertex middle = at(0, (top + bottom) / 2, room + 0.0005f);
    if (recipe.Has("belt")) item.Add(Buckle({0.014f, 0.011f}, kGold).Pin(middle), kMetal);
    if (recipe.Flag("button")) item.Add(Button(0.0055f, kGold).Pin(middle), fabric.finish);
    if (recipe.Has("bow")) {
        float width = recipe.Number("bowWidth", 0.1f);
        Vertex knot = at(kPi, (top + bottom) / 2, room + 0.003f);
        knot.normal = glm::normalize(knot.normal + 0.4f * kUp);
        item.Add(Bow(width, 0.8f * width, recipe.Tint("bow")).Pin(knot), fabric.finish);
    }
}

}  // namespace Bake::Wardrobe
