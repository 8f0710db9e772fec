#include <algorithm>

#include "bake/wardrobe/garments/Garments.h"
#include "bake/wardrobe/garments/Trims.h"

namespace Bake::Wardrobe {
namespace {

/// A skirt that hangs from the waist in one or more tiers and follows the legs.
class Skirt {
public:
    Skirt(Item& item, const Body& body, const Recipe& recipe, bool dress)
        : _item(item),
          _body(body),
          _recipe(recipe),
          _fabric(recipe),
          _folds(recipe.Choice("folds", {"soft", "pleats", "none"})),
          _length(recipe.Number("length")),
          _flare(recipe.Number("flare", 0.06f)),
          _room(Room(dress ? recipe.Number("fullness", 0) : 0)),
          _piece(item, _fabric, {-OnPattern(kPi / 2, _length).x - 12, 0}, OnPattern(kPi / 2, _length) + Vec2(12, 0)) {}

    void Sew() {
        if (_folds != "none") AddChains();
        int tiers = int(_recipe.Number("tiers", 1));
        for (int tier = 0; tier < tiers; ++tier) SewTier(tier, tiers);
        Draw();
        AddWaistband(_item, _body, _recipe, _fabric);
        // The legs go up as far as a swinging hem can show them.
        float shown = 0.05f + std::max(_length - 0.4f, 0.f) * 0.32f;
        AddLegs(_item, _body, _recipe, std::min(_body.Waist() - _length + shown, _body.Hip() - 0.07f));
    }

private:
    Profile Room(float fullness) const {
        // The hips give the first of the flare, and the cloth takes over where they stop.
        float atHip = std::min(0.009f, _flare + 0.002f) + fullness;
        return {
            {0.015f, 0.005f}, {0.1f, atHip}, {0.16f, atHip + 0.035f * _flare / _length}, {_length, _flare + fullness}};
    }

    /// Where a point of the front half lies on the pattern piece, which serves the back half too.
    Vec2 OnPattern(float angle, float drop) const {
        float radius = glm::mix(0.066f, 0.102f, Ease(-0.03f, 0.15f, drop)) + _room(drop) + Rounding(drop) / 2;
        return 1000.f * Vec2(angle * radius, drop);
    }

    /// The hips are wider than deep; a full skirt gains this in front and behind, and so grows round as it falls.
    float Rounding(float drop) const { return std::min(_flare * 0.5f, 0.045f) * Ease(0, 0.32f, drop); }

    /// The smooth skirt at `angle`, `drop` below the waist.
    Vertex At(float angle, float drop) const {
        float y = _body.Waist() - drop;
        Vertex vertex = _body.TorsoAt(angle, std::max(y, _body.Hip()));
        vertex.normal = {std::sin(angle), 0, std::cos(angle)};
        vertex.position.y = y;
        vertex.position += vertex.normal * (_room(drop) + Rounding(drop) * vertex.normal.z * vertex.normal.z);
        vertex.origin = vertex.position - vertex.normal * 0.012f + kUp * 0.004f;
        vertex.weights = WeightsAt(vertex, drop);

        return vertex;
    }

    Weights WeightsAt(const Vertex& vertex, float drop) const {
        Vec3 point = vertex.position;
        float knee = _body.Wearer().At("LowerLegL").y, hip = _body.Wearer().At("UpperLegL").y;
        // Behind, the hem has to give way to a lifted heel; in front it hangs from the knee.
        float shin =
            Ease(knee + 0.05f, knee - 0.12f, point.y) * glm::mix(0.85f, 0.35f, Ease(-0.5f, 0.5f, vertex.normal.z));
        Weights left = Weights("UpperLegL").Toward("LowerLegL", shin);
        if (_swings)
            left = left.Toward(Weights("SkirtBackL0").Toward("SkirtFrontL0", Ease(-0.5f, 0.5f, vertex.normal.z)),
                               0.3f * Ease(0.1f, _length, drop));
        float clearance = _room(drop) + Rounding(drop), apart = 0.03f + 0.4f * std::max(clearance - 0.03f, 0.f);
        Weights legs = left.Mirrored().Toward(left, Ease(-apart, apart, point.x));
        // The more room a striding leg has, the less the cloth needs to go with it.
        float stride = 0.55f * std::max(hip - point.y, 0.05f);
        float follow = std::clamp(1.32f - 0.8f * clearance / stride, _swings ? 0.45f : 1.f, 1.f) *
                       Ease(hip + 0.06f, hip - 0.1f, point.y);
        return vertex.weights.Toward(Weights("Hips").Toward(legs, follow), Ease(hip + 0.06f, hip + 0.01f, point.y));
    }

    void AddChains() {
        for (float angle : {0.7f, -0.7f, 2.44f, -2.44f}) {
            std::string side = angle > 0 ? "L" : "R";
            _item.AddChain({.name = (std::abs(angle) < 1 ? "SkirtFront" : "SkirtBack") + side,
                            .parent = "UpperLeg" + side,
                            .points = {At(angle, 0.12f).position, At(angle, _length).position},
                            .colliders = {"UpperLeg" + side + "Collider", "LowerLeg" + side + "Collider"},
                            .radius = 0.005f,
                            .maxAngle = 18});
        }
        _swings = true;
    }

    /// How far column `column` stands out of the smooth skirt, from -1 in a fold to 1 on a crest.
    float Ripple(int column) const {
        if (_folds == "pleats") return std::array{-1.f, 1.f, -1.f}[column % 3];
        if (_folds == "none") return 0;
        float angle = 2 * kPi * column / 48;
        return std::cos(12 * angle) * (0.8f + 0.25f * std::sin(5 * angle + 1));
    }

    /// A row of the front (0) or back (1) half.
    Ring Row(int half, float drop, float lift, float depth) const {
        int columns = _folds == "none" ? 12 : 24;
        Ring row;
        for (int column = 0; column <= columns; ++column) {
            float shift = _folds == "pleats" ? std::array{0.f, 1.5f, 0.2f}[column % 3] : 0;
            // A narrow skirt parts close to its middle line, so that in a stride it passes between the legs.
            if (_folds == "none" && std::abs(column - 6) <= 2)
                shift = std::array{0.4f, 0.78f, 0.f, -0.78f, -0.4f}[column - 4];
            float angle = kPi * (column + shift) / columns - kPi / 2,
                  ripple = Ripple((column + half * columns) % (2 * columns));
            Vertex vertex = At(angle + half * kPi, drop);
            vertex.uv = OnPattern(angle, drop);
            vertex.position += vertex.normal * (lift + depth * (ripple - 0.3f));
            vertex.color = Shade(Color::White(), std::min(depth * 34, 0.42f) * Ease(0.4f, -1, ripple));
            row.push_back(vertex);
        }
        return row;
    }

    void SewTier(int tier, int tiers) {
        float yoke = tiers > 1 ? 0.06f : 0, height = (_length - yoke) / tiers;
        float top = tier == 0 ? 0.015f : yoke + height * tier - 0.012f, bottom = yoke + height * (tier + 1);
        std::vector<float> drops{top};
        for (float drop : {0.06f, 0.108f, 0.16f, 0.23f, 0.33f, 0.46f, 0.58f, 0.72f}) {
            if (drop > top + 0.02f && drop < bottom - 0.035f) drops.push_back(drop);
        }
        drops.push_back(bottom);
        float deepest = _folds == "pleats" ? 0.008f : std::min(0.004f + 0.11f * _flare, 0.02f);
        Mesh cloth;
        Ring edge;
        for (int half = 0; half < 2; ++half) {
            std::vector<Ring> rows;
            for (float drop : drops) {
                float fall = (drop - top) / (bottom - top);
                float lift = tiers > 1 ? 0.02f * fall * Ease(0.08f, 0.14f, drop) - (tier > 0 ? 0.004f : 0) : 0;
                rows.push_back(Row(half, drop, lift, deepest * (0.12f + 0.88f * fall)));
            }
            cloth.Add(Stitch(rows));
            edge.insert(edge.end(), rows.back().begin(), rows.back().end() - 1);
        }
        Soften(cloth.Map(_piece.Id()).Smooth());
        if (tier == tiers - 1 || _recipe.Flag("frillTiers")) SewFrill(edge);
        if (tier > 0) _piece.Shadow(1000 * top, 1000 * top + 50, 0.4f);
        _piece.Seam(fmt::format("M-999 {}H999", 1000 * bottom - 1));
        _piece.Map(cloth);
        Finish lined = _fabric.finish;
        lined.doubleSided = true;
        _item.Add(cloth, lined);
    }

    /// Leans the normals toward those of the smooth skirt, so that folds break the shade only near its edge.
    void Soften(Mesh& cloth) const {
        cloth.Each([&](Vertex& v) {
            Vec3 outward = glm::normalize(v.position * Vec3(1, 0, 1)) + 0.2f * kUp;
            v.normal = glm::normalize(v.normal + (_folds == "pleats" ? 2.f : 0.4f) * outward);
        });
    }

    void SewFrill(const Ring& edge) const {
        if (!_recipe.Has("frill")) return;
        Frill{.color = _recipe.Tint("frill"),
              .width = _recipe.Number("frillWidth", 0.03f),
              .waves = _recipe.Flag("frillTiers") ? 18 : 24,
              .flare = 0.35f + 0.7f * _flare / _length,
              .lace = _recipe.Flag("lace"),
              .hang = -kUp}
            .Sew(_item, edge);
    }

    /// An SVG path from waist to hem at `angle`.
    std::string Fall(float angle) const {
        std::string path;
        for (float drop : Steps(0.015f, _length, 8)) {
            Vec2 point = OnPattern(angle, drop);
            path += fmt::format("{}{} {}", path.empty() ? 'M' : 'L', point.x, point.y);
        }
        return path;
    }

    void Draw() const {
        float hem = 1000 * _length;
        _piece.Shadow(15, 50, 0.25f);
        if (_recipe.Has("stripes")) {
            _piece.Draw(R"(<path d="M-999 {}H999M-999 {}H999" stroke="{}" stroke-width="6"/>)", hem - 20, hem - 33,
                        Hex(_recipe.Tint("stripes")));
        }
        if (_recipe.Has("trim")) _piece.Band(hem - 16, hem, _fabric.trim);
        for (int i = 0; i < 8; ++i) {
            if (_folds == "pleats") _piece.Seam(Fall(kPi * (3 * i + 2.5f) / 24 - kPi / 2));
            float angle = 0.1f + 0.2f * i;
            if (_folds == "soft")
                _piece.Fold(OnPattern(angle, 0.005f), OnPattern(angle, 0.05f + 0.022f * (i * 2 % 3)), 2.2f);
        }
        if (_folds == "none") _piece.Seam(Fall(0.6f), true);
        int buttons = int(_recipe.Number("buttons", 0));
        if (buttons > 0) _piece.Seam(fmt::format("M10 15V{}", hem), true);
        for (float drop : Steps(0.05f, _length - 0.035f, buttons)) {
            Mesh button = Button(0.0065f, _recipe.Tint("buttonColor", kGold));
            _item.Add(button.Move({0, 0, 0.001f}).Pin(At(0, drop)), _fabric.finish);
        }
    }

    Item& _item;
    const Body& _body;
    const Recipe& _recipe;
    Fabric _fabric;
    std::string _folds;
    float _length, _flare;
    /// The distance from the hips, by the drop below the waist.
    Profile _room;
    Piece _piece;
    bool _swings = false;
};

}  // namespace

void AddSkirt(Item& item, const Body& body, const Recipe& recipe, bool dress) {
    Skirt(item, body, recipe, dress).Sew();
}

}  // namespace Bake::Wardrobe
