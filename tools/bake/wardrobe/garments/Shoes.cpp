/*
 * Builds a pair of shoes from the body's left foot. The foot is lifted to a shell, from which the
 * upper is cut and on which sole, laces and ornament are placed; straps are cut from the foot
 * itself, lifted a little further. All of this is modelled flat on the ground and passes through
 * `Add`, which bends it for the heel and mirrors it. The heel block alone is built at its final
 * height and goes to the item directly.
 */
#include <algorithm>
#include <map>

#include "bake/wardrobe/garments/Garments.h"
#include "bake/wardrobe/garments/Trims.h"

namespace Bake::Wardrobe {
namespace {

/// A boot's shaft stands this far from the leg: outside slim trousers and inside all others.
constexpr float kShaftRoom = 0.011f;

/// A pair of shoes. The left one is built flat, then bent onto its heel and mirrored.
class Shoes {
public:
    explicit Shoes(Item& item)
        : _item(item),
          _recipe(item.recipe),
          _body(item.doll),
          _size(_body.Size()),
          _upper(_recipe.Choice("upper", {"pump", "loafer", "sneaker", "boot", "sandal"})),
          _heel(_recipe.Choice("heel", {"flat", "block", "thin", "wedge"})),
          _color(_recipe.Tint("color")),
          _trim(_recipe.Tint("trim", Shade(_color, 0.3f))),
          _finish{.outline = 0.0018f, .gloss = _recipe.Number("gloss", 0)},
          _room(_upper == "sneaker" || _upper == "boot" ? 0.006f : 0.003f),
          _foot(_body.Foot()) {
        // Must be set before the first `Add`, which bends by it, and before the sole, which takes
        // the floor from it.
        if (_heel != "flat") item.heel = item.doll.IsFemale() ? 0.033f : 0.02f;
        _shell =
            Lifted(_foot, [&](const Vertex& v) { return glm::mix(_room, kShaftRoom, Ease(0.07f, 0.11f, v.origin.y)); });
    }

    void Sew() {
        std::vector<Region> covered;
        // The upper's region is kept so that `SewFoot` can leave out the foot inside it. A sandal
        // adds none, and the foot stays whole.
        if (_upper != "sandal") SewUpper(covered.emplace_back(Region{TopLine()}));
        for (const std::string& strap : _recipe.Texts("straps")) SewStrap(strap);
        SewFoot(covered);
        SewSole();
        AddLaces();
        AddOrnament();
    }

private:
    /// Bends the flat shoe so that the toes stand on the lowered floor, and adds the pair.
    void Add(Mesh mesh, const Finish& finish) const {
        if (_item.heel > 0) {
            mesh.Each([&](Vertex& v) {
                // Runs from 0 at the heel to 1 at the ball and toes. It is worked out before the
                // position changes, because z is moved below.
                float fall = Ease(-0.025f * _size, 0.085f * _size, v.position.z);
                float slope = 6 * fall * (1 - fall) * _item.heel * 8;
                // The underside rises by up to 12 mm at the heel and sinks by the full heel height
                // at the toes. With a heel of 0.033, a toe point at y = 0 ends at -0.033, on the
                // floor, and a heel point at 0.012. Both effects fade with height, so from 11 cm
                // up a boot's shaft stays as it was.
                v.position.y += 0.012f * (1 - fall) * Ease(0.07f, 0.01f, v.position.y) -
                                _item.heel * fall * Ease(0.11f, 0.07f, v.position.y);
                v.position.z -= 0.012f * fall * Ease(0.11f, 0.07f, v.position.y);
                v.normal = glm::normalize(v.normal + kFront * slope * v.normal.y * 0.6f);
            });
        }
        _item.Add(mesh.Pair(), finish);
    }

    Line TopLine() const {
        if (_upper == "boot") return Beneath(_recipe.Number("height"));
        // The height of the opening's edge, from heel to toe.
        Profile edge =
            _upper == "pump" ? Profile{{-0.05f, 0.06f}, {0, 0.04f}, {0.05f, 0.03f}, {0.076f, 0.036f}, {0.088f, 0.06f}}
            : _upper == "loafer" ? Profile{{-0.05f, 0.062f}, {-0.005f, 0.05f}, {0.02f, 0.052f}, {0.04f, 0.072f}}
                                 : Profile{{-0.05f, 0.08f}, {-0.015f, 0.066f}, {0.02f, 0.086f}};
        // Positive below the edge. Looking up z divided by the size and scaling the result back
        // lets one table serve every size. At size 1, a pump's edge at z = 0.05 is 0.03 high, so a
        // point at y = 0.02 gives 0.01 and stays.
        return [edge, size = _size](const Vertex& v) { return edge(v.origin.z / size) * size - v.origin.y; };
    }

    void SewUpper(const Region& region) const {
        Mesh upper = Within(_shell, region).Tint(_color);
        Mesh rim = Hem(upper, _color).Cut([&](Vec3 p) { return p.y < 0.02f * _size; });
        auto recolour = [&](const Region& part, Color color) {
            // Cuts the part out and puts it back in its new colour, so the surfaces do not
            // overlap.
            upper = Without(upper, part).Add(Within(upper, part).Tint(color));
        };
        if (_recipe.Has("toeCap")) {
            recolour({[&](const Vertex& v) { return v.origin.z - 0.088f * _size; }}, _recipe.Tint("toeCap"));
        }
        if (_recipe.Has("saddle")) {
            // Slants the saddle backward as it rises: at size 1 it covers z from 0.05 to 0.078 at
            // the ground, and from 0.03 to 0.058 at a height of 0.04.
            auto along = [&](const Vertex& v) { return v.origin.z + 0.5f * v.origin.y; };
            recolour({[=, this](const Vertex& v) { return along(v) - 0.05f * _size; },
                      [=, this](const Vertex& v) { return 0.078f * _size - along(v); }},
                     _recipe.Tint("saddle"));
        }
        Add(upper.Add(rim), _finish);
        if (!_recipe.Has("cuff")) return;
        Ring ring;
        for (int side = 0; side < 10; ++side) {
            // Ten points around the leg, 8 mm below the boot's top, moved out to the surface of
            // the shaft.
            ring.push_back(_body.LegAt(2 * kPi * side / 10, _recipe.Number("height") - 0.008f));
            ring.back().position += ring.back().normal * kShaftRoom;
        }
        Add(Sweep(ring, {.width = 0.014f, .flatness = 0.4f, .sides = 4, .loop = true}).Tint(_recipe.Tint("cuff")), {});
    }

    void SewStrap(const std::string& name) const {
        // Each lies about a plane: its direction in (z, y), its distance, and half the strap's width.
        static const std::map<std::string, Engine::Vec4> kStraps{{"toe", {1, 0, 0.088f, 0.01f}},
                                                                 {"wide", {0.95f, -0.3f, 0.058f, 0.022f}},
                                                                 {"instep", {0.87f, -0.5f, 0.006f, 0.006f}},
                                                                 {"ankle", {0, 1, 0.088f, 0.005f}},
                                                                 {"heel", {0.45f, 0.89f, 0.034f, 0.004f}}};
        if (!kStraps.contains(name)) _recipe.Fail("there is no strap " + name);
        Engine::Vec4 plane = kStraps.at(name);
        // The signed distance from the strap's plane. The two lines below keep what is within half
        // a width on either side: at size 1 the ankle strap runs from 0.083 to 0.093.
        auto off = [=, size = _size](const Vertex& v) {
            return plane.x * v.origin.z + plane.y * v.origin.y - plane.z * size;
        };
        // One millimetre further out than the shoe's room, so a strap lies on top of the upper.
        Mesh over = Lifted(Within(_foot, {Beneath(_body.Ankle())}), [&](const Vertex&) { return _room + 0.001f; });
        Mesh strap = Within(over, {[&](const Vertex& v) { return plane.w * _size - off(v); },
                                   [&](const Vertex& v) { return plane.w * _size + off(v); }});
        if (name == "ankle") {
            // A stay up the back of the heel holds it.
            strap.Add(Within(
                over, {Beneath(plane.z * _size), Above(0.02f), [](const Vertex& v) { return -0.02f - v.origin.z; },
                       [x = _item.doll.At("FootL").x](const Vertex& v) { return 0.007f - std::abs(v.origin.x - x); }}));
        }
        Add(strap.Tint(_upper == "sandal" ? _color : _trim).Outline(0.7f), _finish);
    }

    /// What shows of the foot, bare or in a sock, which stays inside all trousers.
    void SewFoot(const std::vector<Region>& covered) const {
        bool socks = _recipe.Has("socks");
        float top = socks ? _recipe.Number("sockHeight", 0.15f) : _body.Ankle();
        // A sock stands 2 mm off the skin, less than the 3 or 6 mm of the shoe, and so stays
        // inside it.
        Mesh foot = Within(socks ? Lifted(_foot, [](const Vertex&) { return 0.002f; }) : _foot, {Beneath(top)});
        for (const Region& region : covered) foot = Without(foot, region);
        if (_upper == "sandal") DrawToes(foot);
        if (!socks) return Add(foot.Skin(), {});
        foot.Tint(_recipe.Tint("socks"));
        if (_recipe.Has("sockTop")) {
            Region band{Above(top - 0.012f)};
            foot = Without(foot, band).Add(Within(foot, band).Tint(_recipe.Tint("sockTop")));
        }
        Add(foot, {});
    }

    void DrawToes(Mesh& foot) const {
        PanelId toes =
            _item.AddPanel(80, 60,
                           R"(<rect width="80" height="60" fill="#fff"/><path d="M29 60V33M42 60V32M52 56V29M61 48V24")"
                           R"( stroke="#C99A98" stroke-width="1.8" stroke-linecap="round"/>)");
        // The toes are projected from above: uv comes from x and z, and the 80 by 60 panel covers
        // as many millimetres at size 1, from 75 mm in front of the origin to 135.
        Vec2 corner = Vec2(_item.doll.At("FootL").x, 0) + Vec2(-0.04f, 0.075f) * _size;
        foot.Map(toes).Each(
            [&](Vertex& v) { v.uv = (Vec2(v.origin.x, v.origin.z) - corner) / (Vec2(0.08f, 0.06f) * _size); });
    }

    void SewSole() const {
        Color color = _recipe.Tint("sole", Shade(Shade(_color, 1), 0.5f));
        float top = _recipe.Number("soleHeight", 0.012f * _size), welt = _upper == "pump" ? 0.0005f : 0.003f;
        // Sixteen of the seventeen vertices in the shell's last row, leaving out the final one.
        // This relies on `Body::Foot` ending with its lowest row and on lifting keeping the order.
        const Ring tread(_shell.vertices.end() - 17, _shell.vertices.end() - 1);
        Vec3 middle(_item.doll.At("FootL").x, 0, 0.04f);
        auto ring = [&](float y, float out, bool closed = false) {
            Ring made = tread;
            for (Vertex& v : made) {
                v.position += glm::normalize(v.normal * Vec3(1, 0, 1)) * out;
                // A closed ring is pressed onto the foot's middle line, which shuts the sole's
                // underside along its length.
                v.position = {closed ? middle.x : v.position.x, y, v.position.z};
            }
            return made;
        };
        std::vector<Ring> sole{ring(top, welt), ring(0, welt), ring(0, 0, true)};
        // Except on pumps, the sole begins with a ring 6 mm inside the shell, so that its upper
        // side is closed where it juts out as a welt.
        if (_upper != "pump") sole.insert(sole.begin(), ring(top + 0.001f, -0.006f));
        Add(Loft(sole).Tint(color), {.outline = _finish.outline});
        if (_heel == "flat") return;
        float back = tread[10].position.z, floor = -_item.heel;
        // Half width, half length and middle of the heel where it meets the sole, and where it meets the floor.
        Vec3 upper = _heel == "wedge" ? Vec3(0.025f, 0.05f, 0.05f) : Vec3(0.022f, 0.023f, 0.024f);
        Vec3 lower = _heel == "thin" ? Vec3(0.005f, 0.005f, 0.016f) : upper * Vec3(0.82f, 0.82f, 1);
        std::vector<Ring> rings;
        // Each step holds the share of the way from upper to lower section, and a height. With a
        // heel of 0.033 the rings lie at 0.016, about -0.012 and -0.033, three quarters of the
        // narrowing being done by the second. The top ring reaches into the sole, whose underside
        // `Add` raises by up to 12 mm.
        for (Vec2 step : {Vec2(0, 0.016f), Vec2(0.75f, 0.35f * floor), Vec2(1, floor)}) {
            Vec3 section = glm::mix(upper, lower, step.x) * _size;
            Ring& made = rings.emplace_back(ToRing(Circle({section.x, section.y}, 8)));
            for (Vertex& v : made) v.position += Vec3(middle.x, step.y, back + section.z);
        }
        // Skips the bending in `Add`, since these rings already stand on the lowered floor.
        _item.Add(Loft(rings).Tint(_heel == "thin" ? _color : color).Bind("FootL").Pair(), _finish);
    }

    /// The point at height `y` on the shoe's front ridge, `side` columns toward the outside.
    Vertex Ridge(float y, int side = 0) const {
        // Walks down one column of the shell, row by row, until the next row is no longer above
        // `y`, then blends the two. Between rows at 0.07 and 0.05, a `y` of 0.064 lies 0.3 of the
        // way down. It needs rows of seventeen that descend, and the bound keeps the row below
        // within the mesh.
        constexpr size_t kRow = 17;
        size_t at = 2 + side;
        while (at + 2 * kRow < _shell.vertices.size() && _shell.vertices[at + kRow].origin.y > y) at += kRow;
        const Vertex &above = _shell.vertices[at], &below = _shell.vertices[at + kRow];
        return Between(above, below, (above.origin.y - y) / (above.origin.y - below.origin.y));
    }

    void AddLaces() const {
        if (!_recipe.Has("laces")) return;
        float top = _upper == "boot" ? _recipe.Number("height") - 0.02f : (_upper == "loafer" ? 0.06f : 0.076f) * _size;
        float bottom = 0.046f * _size;
        // Three, and one more for each full 25 mm, up to seven: a sneaker at size 1 has 0.03 to
        // fill and gets 3 + 1 = 4.
        int count = std::min(3 + int((top - bottom) / 0.025f), 7);
        for (float t : Steps(0, 1, count)) {
            // Squeezes the laces together toward the toes: halfway through, t = 0.5 becomes 0.375.
            float y = glm::mix(bottom, top, t * (0.5f + 0.5f * t));
            Mesh lace = Sweep(Path{{-0.014f, 0, -0.003f}, {0, 0, 0.002f}, {0.014f, 0, -0.003f}},
                              {.width = 0.0028f, .sides = 3});
            Add(lace.Scale(_size).Tint(_recipe.Tint("laces")).Outline(0).Pin(Ridge(y)), {});
        }
    }

    void AddOrnament() const {
        std::string style = _recipe.Choice("ornament", {"none", "bow", "flower", "buckle"});
        if (style == "none") return;
        Color color = _recipe.Tint("ornamentColor", kGold);
        Vertex spot = Ridge((_upper == "loafer" ? 0.05f : 0.039f) * _size);
        spot.position += spot.normal * 0.002f;
        // Tilted forward, so that the ornament faces the front more than the instep does.
        spot.normal = glm::normalize(spot.normal + 0.4f * kFront);
        Mesh ornament = style == "bow"      ? Bow(0.048f, 0, color)
                        : style == "flower" ? Flower(0.018f, color, kGold)
                                            : Buckle({0.014f, 0.005f}, color);
        // Pinned to the flat shell and bent with it, so it stays in place at any heel height.
        Add(ornament.Pin(spot), _finish);
    }

    Item& _item;
    // Refers to the item's own recipe, so the item has to outlive this object.
    const Recipe& _recipe;
    Body _body;
    float _size;
    std::string _upper, _heel;
    Color _color, _trim;
    Finish _finish;
    float _room;
    /// The bare foot, and the same lifted to the shoe's surface.
    Mesh _foot, _shell;
};

const Shape kShoes("shoes", [](Item& item) { Shoes(item).Sew(); });

}  // namespace
}  // namespace Bake::Wardrobe
