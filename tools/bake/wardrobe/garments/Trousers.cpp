/*
 * Makes trousers by moving the skin of the lower body outward, cutting the result at the hem and
 * drawing the details on a front and a back pattern piece. The cut sets a least leg radius by
 * height, which Place applies to each vertex. Sew then runs in a fixed order: the rim and cuffs
 * are taken from the cloth's open edges before an optional cut at the top can add another. Pattern
 * coordinates run downward from the waist, 1000 to a unit of height.
 */
#include <algorithm>
#include <map>

#include "bake/wardrobe/garments/Garments.h"
#include "bake/wardrobe/garments/Trims.h"

namespace Bake::Wardrobe {
namespace {

/// Trousers or shorts. Below the knee, slim legs stay inside every boot and all others outside.
class Trousers {
public:
    Trousers(Item& item, const Body& body, const Recipe& recipe)
        : _item(item),
          _body(body),
          _recipe(recipe),
          _fabric(recipe),
          _cut(recipe.Choice("cut", {"slim", "tapered", "straight", "wide", "flared"})),
          _hem(recipe.Number("hem", body.Ankle())),
          _front(item, _fabric, {-50, 0}, {185, Down(_hem)}),
          _back(item, _fabric, {-50, 0}, {185, Down(_hem)}) {
        // Each profile lists height and radius from the bottom up, and the slim cut sets none. The
        // flared leg is narrowest just above the knee, 0.044, and widens to 0.074 at height 0.1.
        float knee = body.Wearer().At("LowerLegL").y, thigh = body.Hip() - 0.1f, size = body.Size();
        if (_cut == "tapered") _radius = {{knee - 0.06f, 0.03f}, {knee + 0.05f, 0.052f * size}, {thigh, 0.064f}};
        if (_cut == "straight")
            _radius = {{0.1f, 0.043f * size}, {knee - 0.1f, 0.056f * size}, {knee, 0.056f * size}, {thigh, 0.066f}};
        if (_cut == "wide") _radius = {{0.1f, 0.07f}, {knee, 0.069f}, {thigh, 0.074f}};
        if (_cut == "flared") _radius = {{0.1f, 0.074f}, {knee - 0.11f, 0.06f}, {knee + 0.05f, 0.044f}};
    }

    // With `top`, the cloth ends at that height and gets no waistband.
    void Sew(std::optional<float> top) const {
        Mesh cloth = _body.Lower({_front.Id(), _back.Id()});
        cloth.Each([&](Vertex& v) { v.position = Place(v); }).Smooth();
        // A leg that ends at the ankle is not cut, since Place may have dropped its last row below
        // that height to cover the shoe.
        if (_hem > _body.Ankle()) cloth = Within(cloth, {Above(_hem)});
        // Only edges beneath the hip keep a rim. It is made before the cut at `top`, so that cut
        // stays raw, and joins the cloth only after both pieces have been mapped.
        Mesh rim = Within(Hem(cloth, _fabric.color), {Beneath(_body.Hip())});
        AddCuffs(cloth);
        if (top) cloth = Within(cloth, {Beneath(*top)});
        Draw();
        _front.Map(cloth);
        _back.Map(cloth);
        _item.Add(cloth.Add(rim), _fabric.finish);
        if (!top) AddWaistband(_item, _body, _recipe, _fabric);
        if (_recipe.Flag("cargo")) AddCargoPockets();
        // The legs reach 0.003 above the hem, so that no gap shows between them and the cloth.
        if (_hem > _body.Ankle()) AddLegs(_item, _body, _recipe, _hem + 0.003f);
    }

private:
    float Down(float y) const { return 1000 * (_body.Waist() - y); }
    bool OverBoots() const { return _cut != "slim" && _cut != "tapered"; }

    // Finds where the cloth lies over a point of skin. It reads the origin, not the position, so
    // the result doesn't depend on where the vertex has been moved.
    Vec3 Place(const Vertex& skin) const {
        float y = skin.origin.y, side = skin.origin.x < 0 ? -1 : 1;
        float legward = Ease(_body.Hip() - 0.03f, _body.Hip() - 0.12f, y);
        // The centre of the leg at this height, halfway between two opposite points; `side`
        // mirrors it for the other leg.
        Vec3 middle = (_body.LegAt(0, y).position + _body.LegAt(kPi, y).position) / 2.f * Vec3(side, 1, 1);
        bool snug = _cut == "slim" || y < 0.45f || y > _body.Waist() - 0.04f;
        Vec3 close = skin.origin + skin.normal * (snug ? 0.0042f : 0.0065f), outward = close - middle;
        outward.y = 0;
        float reach = glm::length(outward), least = OverBoots() && y < 0.47f ? reach + 0.013f : reach;
        // Cloth is only ever pushed outward, and not at all near the hip, where `legward` is 0. In
        // the wide cut at height 0.1, a reach of 0.05 has a least of 0.063, the profile's 0.07
        // wins, and the point moves out by 0.02.
        Vec3 point = close + outward / reach * (std::max(least, _radius(y)) - reach) * legward;
        // Keeps each leg on its own side of the middle, so that wide legs don't run into each
        // other. Multiplying by `side` lets one comparison serve both.
        if (legward > 0) point.x = side * std::max(side * point.x, 0.002f * legward);
        // A long, wide leg falls over the shoe.
        if (OverBoots() && y == _body.Ankle()) point.y -= 0.026f - 0.008f * outward.z / reach;
        return point;
    }

    void AddCuffs(const Mesh& cloth) const {
        std::string style = _recipe.Choice("cuffs", {"plain", "rolled", "rib", "frill"});
        float hem = Down(_hem);
        for (const Piece* piece : {&_front, &_back}) {
            if (style == "rib") piece->Band(hem - 40, hem, _fabric.trim, true);
            piece->Seam(fmt::format("M-50 {}H190", hem - 1));
            if (style == "plain") piece->Stitches(fmt::format("M-50 {}H190", hem - 14), Thread());
        }
        for (const Ring& edge : Edges(cloth)) {
            // The waist is an open edge too, and is told from the hems by the height of the skin
            // beneath it.
            if (edge.front().origin.y > _body.Hip()) continue;
            if (style == "frill")
                Frill{.color = _fabric.trim, .waves = 10, .lace = true, .hang = -kUp}.Sew(_item, edge);
            if (style != "rolled") continue;
            std::vector<Ring> rings;
            // Each step is a rise and a distance outward. The first ring starts 0.002 inside the
            // cloth, which closes the top of the roll; the last ends just below the hem.
            for (Vec2 step : {Vec2(0.026f, -0.002f), Vec2(0.026f, 0.0045f), Vec2(-0.002f, 0.003f)}) {
                Ring& ring = rings.emplace_back(Resampled(edge, 16));
                for (Vertex& v : ring) v.position += kUp * step.x + glm::normalize(v.normal * Vec3(1, 0, 1)) * step.y;
            }
            _item.Add(Loft(rings).Map(PanelId::Plain).Tint(_fabric.trim), _fabric.finish);
        }
    }

    void AddCargoPockets() const {
        Vertex spot = _body.LegAt(1.35f, _body.Hip() - 0.19f);
        // Moves the spot from the skin to the cloth, or the pocket would sink into a loose leg.
        spot.position = Place(spot);
        Mesh pocket = RoundBox({0.031f, 0.04f, 0.009f}, 0.008f).Tint(_fabric.color);
        pocket.Add(
            Pillow({{-0.034f, 0.016f}, {0.034f, 0.016f}, {0.034f, -0.008f}, {0, -0.016f}, {-0.034f, -0.008f}}, 0.004f)
                .Move({0, 0.025f, 0.01f})
                .Tint(Shade(_fabric.color, 0.25f)));
        _item.Add(pocket.Outline(0.7f).Pin(spot).Pair(), _fabric.finish);
    }

    Color Thread() const { return _recipe.Tint("thread", Shade(_fabric.color, 0.45f)); }

    void Draw() const {
        float knee = Down(_body.Wearer().At("LowerLegL").y), crotch = Down(_body.Hip()) + 50, hem = Down(_hem);
        std::string style = _recipe.Choice("style", {"plain", "jeans", "tailored", "sport"});
        if (style == "jeans") {
            // The second literal needs the `svg` delimiter, because the `)"` after `#worn` would
            // end a plain raw string.
            _front.Draw(
                R"(<radialGradient id="worn"><stop stop-color="#fff" stop-opacity=".3"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>)"
                R"svg(</radialGradient><ellipse cx="64" cy="{}" rx="46" ry="240" fill="url(#worn)"/>)svg",
                knee - 120);
            _front.Seam("M52 20Q56 66 122 68");
            _front.Stitches("M47 20Q51 72 122 73M12 20V96Q12 112 0 116", Thread());
            _back.Seam("M0 58L120 40M34 84l58-6 2 50-28 18-30-12z");
            _back.Stitches("M38 92l50-5", Thread());
        }
        if (style == "tailored") {
            _front.Seam("M74 20L122 92M10 20V100Q10 112 0 116");
            _front.Fold({50, 10}, {62, crotch}, 3, false);
            _back.Seam("M40 72h48v6h-48z");
            for (const Piece* piece : {&_front, &_back})
                piece->Fold({61, crotch - 60}, {56 * _body.Size(), hem + 300}, 1.6f, false);
        }
        if (style == "sport") {
            _front.Draw(
                R"(<path d="M2 18q3 22 9 46" fill="none" stroke="#FFF8F3" stroke-width="3.5" stroke-linecap="round"/>)");
        }
        DrawSideStripe();
        for (const Piece* piece : {&_front, &_back}) {
            piece->Shadow(15, 40, 0.2f);
            piece->Seam(fmt::format("M0 20V{}", crotch));
            piece->Fold({6, crotch - 8}, {58, crotch - 34}, 2.5f, false);
            if (OverBoots()) {
                piece->Fold({34, knee - 60}, {44, hem + 80}, 3, false);
                piece->Fold({92, knee + 30}, {78, hem + 120}, 3, false);
            } else {
                piece->Fold({20, knee + 6}, {62, knee + 28}, 3, false);
                piece->Fold({100, knee + 22}, {64, knee + 44}, 2.5f, false);
            }
            // Gathers just above the hem belong to long, narrow legs only: the hem must lie more
            // than 200 below the knee on the pattern.
            if (hem > knee + 200 && !OverBoots()) piece->Fold({30, hem - 66}, {80, hem - 52}, 2.5f, false);
        }
    }

    /// A stripe just in front of the outer seam.
    void DrawSideStripe() const {
        if (!_recipe.Has("stripes")) return;
        // The outer seam is the greatest u in each row of the front panel, with rows rounded so
        // that nearly equal heights share a key. A new key starts at 0, and the map's order makes
        // the line run from the waist down.
        std::map<float, float> seam;
        for (const Vertex& v : _body.Lower({PanelId(1)}).vertices) {
            if (v.panel != PanelId::Plain) seam[std::round(v.uv.y)] = std::max(seam[std::round(v.uv.y)], v.uv.x);
        }
        // The line centres are 11 apart and each stroke is 6 wide, which leaves a gap of 5.
        for (float inset : {4.f, 15.f}) {
            std::string points;
            // Rows whose edge lies no further out than 60 are left out of the line.
            for (const auto& [y, x] : seam) points += x > 60 ? fmt::format("{},{} ", x - inset, y) : "";
            _front.Draw(R"(<polyline points="{}" fill="none" stroke="{}" stroke-width="6"/>)", points,
                        Hex(_recipe.Tint("stripes")));
        }
    }

    Item& _item;
    const Body& _body;
    const Recipe& _recipe;
    Fabric _fabric;
    std::string _cut;
    /// The height at which the legs end.
    float _hem;
    // Declared after the fabric and the hem, because members are initialised in this order and
    // both pieces are built from those two.
    Piece _front, _back;
    /// The least radius of a leg, by height.
    Profile _radius;
};

}  // namespace

void AddTrousers(Item& item, const Body& body, const Recipe& recipe, std::optional<float> top) {
    Trousers(item, body, recipe).Sew(top);
}

}  // namespace Bake::Wardrobe
