#include <algorithm>

#include "bake/wardrobe/garments/Garments.h"
#include "bake/wardrobe/garments/Trims.h"

namespace Bake::Wardrobe {
namespace {

/// Half the way round the pattern piece, in millimetres.
constexpr float kHalfRound = 460;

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
          _piece(item, _fabric, {-kHalfRound, 0}, {kHalfRound, 1000 * _length}) {
        float fullness = dress ? recipe.Number("fullness", 0) : 0, hip = 0.1f;
        float atHip = std::min(body.Envelope(body.Waist() - hip) - 0.003f, 0.008f + 0.25f * _flare);
        _room = {{0.015f, 0.005f}, {hip, atHip + fullness}, {_length, _flare + fullness}};
    }

    void Sew() {
        if (_folds != "none") AddChains();
        int tiers = int(_recipe.Number("tiers", 1));
        for (int tier = 0; tier < tiers; ++tier) SewTier(tier, tiers);
        Draw();
        AddWaistband(_item, _body, _recipe, _fabric);
        AddLegs(_item, _body, _recipe, std::min(_body.Waist() - _length + 0.07f, _body.Hip() - 0.07f));
    }

private:
    /// The smooth skirt at `angle`, `drop` below the waist.
    Vertex At(float angle, float drop) const {
        float y = _body.Waist() - drop;
        Vertex vertex = _body.TorsoAt(angle, std::max(y, _body.Hip()));
        vertex.normal = {std::sin(angle), 0, std::cos(angle)};
        // The hips are wider than deep; a full skirt grows round as it falls.
        float rounding = std::min(_flare * 0.5f, 0.045f) * Ease(0.08f, 0.34f, drop) * std::pow(std::cos(angle), 2.f);
        vertex.position.y = y;
        vertex.position += vertex.normal * (_room(drop) + rounding);
        vertex.origin = vertex.position - vertex.normal * 0.012f + kUp * 0.004f;
        vertex.weights = WeightsAt(vertex, drop);
        vertex.uv = {angle / kPi * kHalfRound, 1000 * drop};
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
        float apart = 0.035f + 0.6f * std::max(_room(drop) - 0.03f, 0.f);
        Weights legs = left.Mirrored().Toward(left, Ease(-apart, apart, point.x));
        return vertex.weights.Toward(Weights("Hips").Toward(legs, Ease(hip + 0.06f, hip - 0.1f, point.y)),
                                     Ease(hip + 0.05f, hip, point.y));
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
    float Ripple(int column, int tier) const {
        if (_folds == "pleats") return std::array{1.f, 0.3f, -1.f}[column % 3];
        if (_folds == "none") return 0;
        float angle = 2 * kPi * column / 48;
        return std::cos(12 * angle + kPi * tier) * (0.8f + 0.25f * std::sin(5 * angle + 1));
    }

    Ring Row(float drop, float lift, float depth, int tier) const {
        int columns = _folds == "none" ? 24 : 48;
        Ring row;
        for (int column = 0; column <= columns; ++column) {
            float shift =
                _folds == "pleats" ? std::array{-0.35f, 1.f, -0.5f}[column % 3] * (column % columns ? 1 : 0) : 0;
            Vertex vertex = At(2 * kPi * (column + shift) / columns - kPi, drop);
            float ripple = Ripple(column % columns, tier);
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
        std::vector<Ring> rows;
        for (float drop : drops) {
            float fall = (drop - top) / (bottom - top);
            float lift = tiers > 1 ? 0.016f * fall * Ease(0.08f, 0.14f, drop) - (tier > 0 ? 0.004f : 0) : 0;
            rows.push_back(Row(drop, lift, deepest * (0.12f + 0.88f * fall), tier));
        }
        Mesh cloth = Stitch(rows).Map(_piece.Id());
        Soften(cloth);
        Ring edge(cloth.vertices.end() - rows.back().size(), cloth.vertices.end() - 1);
        if (tier == tiers - 1 || _recipe.Flag("frillTiers")) SewFrill(edge);
        if (tier > 0) _piece.Shadow(1000 * top, 1000 * top + 50, 0.4f);
        _piece.Seam(fmt::format("M0 {}H{}", 1000 * bottom - 1, kHalfRound), true);
        _piece.Map(cloth);
        _item.Add(cloth, _fabric.finish);
    }

    /// Leans the normals toward those of the smooth skirt, so that folds break the shade only near its edge.
    void Soften(Mesh& cloth) const {
        cloth.Each([&](Vertex& v) {
            float angle = v.uv.x / kHalfRound * kPi;
            v.normal = glm::normalize(v.normal +
                                      (_folds == "pleats" ? 2.f : 0.4f) * Vec3(std::sin(angle), 0.2f, std::cos(angle)));
        });
    }

    void SewFrill(const Ring& edge) const {
        if (!_recipe.Has("frill")) return;
        Frill{.color = _recipe.Tint("frill"),
              .width = _recipe.Number("frillWidth", 0.03f),
              .waves = 24,
              .flare = 0.35f,
              .lace = _recipe.Flag("lace"),
              .hang = -kUp}
            .Sew(_item, edge);
    }

    void Draw() const {
        float hem = 1000 * _length;
        _piece.Shadow(15, 50, 0.25f);
        if (_recipe.Has("stripes")) {
            _piece.Draw(R"(<path d="M-{0} {1}H{0}M-{0} {2}H{0}" stroke="{3}" stroke-width="6"/>)", kHalfRound, hem - 20,
                        hem - 33, Hex(_recipe.Tint("stripes")));
        }
        if (_recipe.Has("trim")) _piece.Band(hem - 16, hem, _fabric.trim);
        for (float x = 0; _folds != "none" && x < kHalfRound; x += kHalfRound / (_folds == "pleats" ? 8 : 6)) {
            if (_folds == "pleats")
                _piece.Seam(fmt::format("M{0} 15V{1}M{2} 15V{1}", x - 8, hem, -x - 8 - kHalfRound / 8));
            if (_folds == "soft") _piece.Fold({x + 8, 5}, {x + 14, 70 + std::fmod(x, 50.f)}, 4);
        }
        if (_folds == "none") _piece.Seam(fmt::format("M84 15Q96 100 90 {0}M376 15Q364 100 370 {0}", hem), true);
        int buttons = int(_recipe.Number("buttons", 0));
        if (buttons > 0) _piece.Seam(fmt::format("M16 15V{}", hem), true);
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
    Piece _piece;
    /// The distance from the hips, by the drop below the waist.
    Profile _room;
    bool _swings = false;
};

}  // namespace

void AddSkirt(Item& item, const Body& body, const Recipe& recipe, bool dress) {
    Skirt(item, body, recipe, dress).Sew();
}

}  // namespace Bake::Wardrobe
