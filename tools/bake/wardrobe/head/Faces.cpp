// The head and neck, and the eyes, brows and mouth that are drawn on it.

#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "bake/wardrobe/head/Skull.h"

namespace Bake::Wardrobe {
namespace {

using Values = std::map<std::string, std::string>;

/// The frame of one kind of feature, with the recipe's `drawing` set into it.
class Drawing {
public:
    /// A kind that is `optional` need not have a file of the recipe's drawing.
    Drawing(Item& item, const std::string& kind, bool optional = false) : _item(item), _frame(*Read(kind + "/frame")) {
        if (_frame.find("${shape}") != std::string::npos) {
            std::optional<std::string> shape = Read(kind + "/" + item.recipe.Text("drawing"), optional);
            _hasShape = shape.has_value();
            _frame = Fill({{"shape", shape.value_or("")}});
        }
        After("width") >> _pixels.x;
        After("height") >> _pixels.y;
        After("viewBox") >> _corner.x >> _corner.y >> _size.x >> _size.y;
    }

    /// The drawing with each `${name}` replaced by its value.
    std::string Fill(const Values& values) const {
        std::string text = _frame;
        for (const auto& [name, value] : values) {
            std::string mark = "${" + name + "}";
            for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
                text.replace(at, mark.size(), value);
            }
        }
        return text;
    }

    PanelId AddPanel(const std::string& svg, const std::string& closedSvg = {}) const {
        return _item.AddPanel(_pixels.x, _pixels.y, svg, closedSvg);
    }

    /// Between the drawing and the face seen from the front.
    Vec2 OnFace(Vec2 uv) const { return (_corner + uv * _size) * Vec2(kMillimetre, -kMillimetre); }
    Vec2 Uv(Vec3 point) const { return (Vec2(point.x, -point.y) / kMillimetre - _corner) / _size; }
    /// Whether the recipe's drawing has a file of this kind.
    bool HasShape() const { return _hasShape; }

private:
    std::optional<std::string> Read(const std::string& name, bool optional = false) const {
        std::ifstream file(_item.recipe.Folder() / "../drawings" / (name + ".svg"));
        if (!file && optional) return std::nullopt;
        if (!file) _item.recipe.Fail("there is no drawing " + name + ".svg");
        return std::string{std::istreambuf_iterator<char>(file), {}};
    }

    std::istringstream After(const std::string& attribute) const {
        return std::istringstream(_frame.substr(_frame.find(attribute + "=\"") + attribute.size() + 2));
    }

    Item& _item;
    std::string _frame;
    glm::ivec2 _pixels{};
    Vec2 _corner{}, _size{};
    bool _hasShape = false;
};

/// Lays a drawing just above the face. The skin colour deepens it by the share `skin`, so that it holds on dark skin.
void AddPatch(Item& item, const Drawing& drawing, PanelId panel, glm::ivec2 cells, int order, float skin = 0) {
    Vec2 corner = drawing.OnFace({0, 0});
    Vec2 size = drawing.OnFace({1, 1}) - corner;
    float lift = -size.y / float(cells.y) > 0.03f ? 0.0045f : 0.0016f;  // tall cells cut further through the cheeks
    Mesh patch = Skull(item.doll).Patch(corner, size, cells, lift).Map(panel);
    item.Add(patch.Each([&](Vertex& vertex) { vertex.skin = skin; }),
             {.outline = 0, .alpha = Finish::Alpha::Blend, .order = order, .shade = Color::White(), .rim = 0});
}

std::string Amount(const Recipe& recipe, const std::string& key, float fallback) {
    return std::to_string(recipe.Number(key, fallback));
}

void Eyes(Item& item) {
    const Recipe& recipe = item.recipe;
    bool female = item.doll.IsFemale();
    Color iris = recipe.Tint("color"), light = recipe.Tint("light", Lighten(iris, 0.45f));
    Values values = {{"iris", Hex(iris)},
                     {"irisDark", Hex(Engine::Lerp(iris, Rgb(0x1C0C22), 0.72f))},
                     {"irisLight", Hex(light)},
                     {"irisGlow", Hex(Lighten(light, 0.6f))},
                     {"irisSize", Amount(recipe, "irisSize", female ? 1 : 0.84f)},
                     {"lid", Hex(recipe.Tint("lid", Rgb(female ? 0xE07A8A : 0xA05A48)))},
                     {"lidStrength", Amount(recipe, "lidStrength", female ? 0.45f : 0.2f)},
                     {"place", female ? "translate(57 50)" : "translate(56 46) scale(1 .86)"},
                     {"state", "awake"}};
    Drawing drawing(item, "eyes");
    std::string open = drawing.Fill(values);
    values["state"] = "blinking";
    AddPatch(item, drawing, drawing.AddPanel(open, drawing.Fill(values)), {12, 4}, 1);
}

void Brows(Item& item) {
    Drawing drawing(item, "brows");
    std::string svg =
        drawing.Fill({{"color", Hex(item.recipe.Tint("color"))}, {"level", item.doll.IsFemale() ? "8" : "14"}});
    AddPatch(item, drawing, drawing.AddPanel(svg), {12, 2}, 2, 1);
}

void Mouth(Item& item) {
    bool female = item.doll.IsFemale();
    Color lips = item.recipe.Tint("color");
    Drawing drawing(item, "mouths");
    std::string svg =
        drawing.Fill({{"lips", Hex(lips)},
                      {"lipsDark", Hex(Shade(lips, 0.3f))},
                      {"lipsLight", Hex(Lighten(lips, 0.22f))},
                      {"place", female ? "translate(0 118) scale(1.16)" : "translate(0 119) scale(1.16 1)"},
                      {"lipsStrength", Amount(item.recipe, "strength", female ? 0.92f : 0.42f)},
                      {"gloss", Amount(item.recipe, "gloss", female ? 0.7f : 0.16f)}});
    AddPatch(item, drawing, drawing.AddPanel(svg), {6, 4}, 1, 0.15f);
}

/// The head's own surface. Its sections crowd round the nose, and the recipe's `jaw` widens or narrows them low down.
Mesh Head(const Item& item, const Skull& skull) {
    const std::vector<float> heights = {0.14f,   0.122f,  0.085f,  0.04f,   0,       -0.03f,  -0.058f, -0.076f,
                                        -0.088f, -0.099f, -0.112f, -0.125f, -0.137f, -0.149f, -0.158f, Skull::kChin};
    const std::vector<float> azimuths = {-180, -150, -125, -104, -88, -73, -59, -45, -31, -18, -6, 0,
                                         6,    18,   31,   45,   59,  73,  88,  104, 125, 150, 180};
    std::vector<Ring> rows;
    for (float y : heights) {
        Ring& row = rows.emplace_back();
        for (float azimuth : azimuths) row.push_back({.position = skull.At(azimuth, y)});
    }
    rows.emplace_back(azimuths.size(), Vertex{.position = {0, Skull::kChin - 0.0005f, 0.074f}});

    const Profile nose =
        item.doll.IsFemale()
            ? Profile{{-0.099f, 0.001f}, {-0.088f, 0.0125f}, {-0.076f, 0.008f}, {-0.058f, 0.0025f}, {-0.03f, 0}}
            : Profile{{-0.099f, 0.002f}, {-0.088f, 0.019f}, {-0.076f, 0.0145f}, {-0.058f, 0.008f}, {-0.03f, 0}};
    const Profile lowDown{{Skull::kChin, 0.5f}, {-0.135f, 1}, {-0.075f, 0}};
    float jaw = item.recipe.Number("jaw", 0);
    auto underHair = [](Vec3 at) { return at.y > 0.085f || (at.y > -0.03f && at.z < -0.04f); };
    return Sheet(rows).Cut(underHair).Each([&](Vertex& vertex) {
        Vec3& at = vertex.position;
        at.x += jaw * lowDown(at.y) * at.x * Ease(0.025f, 0.06f, std::abs(at.x));
        if (at.z > 0 && at.y > -0.1f) at.z += nose(at.y) * Ease(0.017f, 0, std::abs(at.x));
        // A little of the skin colour is held back where the light falls, which gives dark skin its form.
        float sheen = 0.13f * Ease(0.022f, 0, glm::length((Vec2(at) - Vec2(0, -0.08f)) * Vec2(1, 0.45f)));
        vertex.skin = at.z > 0 ? 1 - sheen : 1;
        // Normals lean to the front, so that no shadow cuts across the face.
        vertex.normal = glm::normalize(vertex.normal + kFront * 0.8f * Ease(-0.03f, 0.07f, at.z));
    });
}

/// The left ear: a rim round a blushing hollow.
Mesh Ear(bool pointed) {
    Path rim = {{-0.004f, 0.020f, 0}, {0.010f, 0.029f, 0},  {0.022f, 0.025f, 0},  {0.028f, 0.010f, 0},
                {0.026f, -0.007f, 0}, {0.018f, -0.022f, 0}, {0.008f, -0.030f, 0}, {-0.006f, -0.024f, 0}};
    if (pointed) rim[1] = {0.022f, 0.028f, 0}, rim[2] = {0.060f, 0.040f, 0}, rim[3] = {0.040f, 0.008f, 0};
    struct Step {
        float scale, depth;
        Color color;
    };
    std::vector<Ring> rows;
    for (Step step : {Step{0, -0.002f, Rgb(0xFFE4DE)}, Step{0.58f, 0, Rgb(0xEEB4AE)},
                      Step{0.78f, 0.004f, Rgb(0xFFF4F0)}, Step{1, 0, Rgb(0xFFF0EC)}, Step{0, -0.02f, Color::White()}}) {
        Ring& row = rows.emplace_back();
        for (Vec3 point : pointed ? rim : Spline(rim, 15))
            row.push_back({.position = point * step.scale * 0.92f + kFront * step.depth, .color = step.color});
    }
    return Sheet(rows).FaceAwayFrom({0, 0, -0.006f}).Turn(kUp, 42).Move({0.120f, -0.062f, 0.004f});
}

/// From the seam up into the head, in the chin's shadow at the top.
Mesh Neck(const Doll& doll) {
    Ring seam = doll.NeckRing();
    Vec3 axis = (seam[0].position + seam[seam.size() / 2].position) / 2.0f;
    std::vector<Ring> rings = {seam};
    for (Vec3 step : {Vec3(0.032f, doll.IsFemale() ? 0.94f : 1.04f, 0.35f), Vec3(0.085f, 1.16f, 1)}) {
        Ring& ring = rings.emplace_back(seam);
        for (Vertex& vertex : ring) {
            vertex.position = axis + (vertex.position - axis) * step.y + kUp * step.x;
            vertex.weights = Weights("Neck").Toward("Head", step.z);
            vertex.color = Rgb(0xF0D0CA);
        }
    }
    return Loft(rings).Each([&](Vertex& vertex) {
        vertex.skin = 1;
        for (const Vertex& shared : seam) {
            if (shared.position == vertex.position) vertex.normal = shared.normal;
        }
    });
}

/// The complexion, which the skin colour deepens, is drawn in faces/; what keeps its own colour on any skin (a
/// highlight, a sparkle, a plaster) in glow/. A face's drawing has a file in one of them or in both.
void Face(Item& item) {
    Skull skull(item.doll);
    Drawing drawing(item, "faces", true), glow(item, "glow", true);
    if (!drawing.HasShape() && !glow.HasShape())
        item.recipe.Fail("there is no drawing " + item.recipe.Text("drawing") + ".svg in faces/ or glow/");
    Values values = {{"blush", Hex(item.recipe.Tint("blush", Rgb(0xFF9AA6)))},
                     {"blushStrength", Amount(item.recipe, "strength", 0.6f)},
                     {"chisel", item.doll.IsFemale() ? "0.25" : "1"}};
    PanelId complexion = drawing.AddPanel(drawing.Fill(values));
    Mesh head = Head(item, skull);
    head.Map(complexion).Each([&](Vertex& vertex) {
        float edge = vertex.uv.x < 0.5f ? 0.01f : 0.99f;  // plain skin for the back of the head
        vertex.uv = drawing.Uv(vertex.position);
        if (vertex.position.z < -0.01f) vertex.uv.x = edge;
    });
    head.Add(Ear(item.recipe.Flag("pointedEars")).Each([](Vertex& vertex) { vertex.skin = 1; }).Pair());
    item.Add(skull.Wear(head), {.shade = Rgb(0xF2D8D2)});  // light, since a turned face is in shade all at once
    item.Add(Neck(item.doll));
    AddPatch(item, glow, glow.AddPanel(glow.Fill(values)), {10, 10}, 0);
}

const Shape kFace("face", Face), kEyes("eyes", Eyes), kBrows("brows", Brows), kMouth("mouth", Mouth);

}  // namespace
}  // namespace Bake::Wardrobe
