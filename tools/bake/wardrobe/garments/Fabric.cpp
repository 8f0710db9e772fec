/*
 * Turns a recipe's cloth into SVG and draws it on the panels of an item. A print is read and
 * recoloured first, then wrapped into a pattern that a piece hands to its new panel. Whatever is
 * drawn on a piece afterwards is appended to that panel's SVG, so later drawings lie over earlier
 * ones. Coordinates stay in the piece's own millimetres until they are appended or mapped to uv.
 */
#include "bake/wardrobe/garments/Fabric.h"

#include "bake/frame/Files.h"

namespace Bake::Wardrobe {
namespace {

// Takes the first match in the text, and reading stops at a unit or the closing quote. A missing
// attribute gives 0, which `Print` rejects.
float SizeAttribute(const std::string& svg, const std::string& name) {
    size_t at = svg.find(" " + name + "=\"");
    return at == std::string::npos ? 0 : std::strtof(svg.c_str() + at + name.size() + 3, nullptr);
}

}  // namespace

Print::Print(const Recipe& recipe, const std::string& name, const std::vector<Color>& inks) {
    std::optional<std::string> text = ReadFile(recipe.Folder() / "../prints" / (name + ".svg"));
    if (!text) recipe.Fail("there is no print " + name);
    svg = *text;
    size = {SizeAttribute(svg, "width"), SizeAttribute(svg, "height")};
    if (size.x <= 0 || size.y <= 0) recipe.Fail("the print " + name + " does not give its size");
    // With fewer than three inks the last one repeats: of two inks, blue takes index min(2, 1),
    // the second. With none, all three marks turn white.
    for (size_t ink = 0; ink < 3; ++ink) {
        std::string mark = std::array{"\"#f00\"", "\"#0f0\"", "\"#00f\""}[ink];
        std::string color = '"' + Hex(inks.empty() ? Color::White() : inks[std::min(ink, inks.size() - 1)]) + '"';
        for (size_t at; (at = svg.find(mark)) != std::string::npos;) svg.replace(at, mark.size(), color);
    }
}

Fabric::Fabric(const Recipe& recipe)
    : color(recipe.Tint("color")), trim(recipe.Tint("trim", color)), finish{.gloss = recipe.Number("gloss", 0)} {
    if (std::string name = recipe.Text("print", ""); !name.empty()) {
        Print print(recipe, name, recipe.Tints("inks"));
        // Starting at minus half the width centres a tile on x = 0, and scaling keeps it there: a
        // tile 40 wide spans -20 to 20, or -40 to 40 at `printScale` 2.
        pattern = fmt::format(
            R"svg(<pattern id="print" patternUnits="userSpaceOnUse" x="{}" width="{}" height="{}" patternTransform="scale({})">{}</pattern>)svg",
            -print.size.x / 2, print.size.x, print.size.y, recipe.Number("printScale", 1), print.svg);
    }
}

// Rounding outward to whole millimetres makes the integer panel size below exact.
Piece::Piece(Item& item, const Fabric& fabric, Vec2 low, Vec2 high)
    : _item(item), _low(glm::floor(low)), _high(glm::ceil(high)), _deep(Shade(Shade(fabric.color, 1), 0.6f)) {
    Vec2 size = _high - _low;
    _id = item.AddPanel(int(size.x), int(size.y), fabric.pattern);
    std::string whole = fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}")", _low.x, _low.y, size.x, size.y);
    Draw(R"({} fill="{}"/>)", whole, Hex(fabric.color));
    if (!fabric.pattern.empty()) Draw(R"svg({} fill="url(#print)"/>)svg", whole);
}

void Piece::Map(Mesh& mesh) const {
    mesh.Each([&](Vertex& v) {
        // Expects millimetres in uv, so it must run just once on a mesh; a second pass would scale
        // them again.
        if (v.panel == _id) v.uv = (v.uv - _low) / (_high - _low);
    });
}

void Piece::Append(const std::string& svg) const {
    // Panel ids count from 1. The shift brings `_low` to the panel's origin.
    _item.panels[size_t(_id) - 1].svg +=
        fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", -_low.x, -_low.y, svg);
}

void Piece::AppendTwice(const std::string& svg, bool both) const {
    Append(both ? svg + R"svg(<g transform="scale(-1 1)">)svg" + svg + "</g>" : svg);
}

void Piece::Seam(const std::string& path, bool both) const {
    AppendTwice(
        fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="1.7" stroke-linejoin="round" opacity=".6"/>)",
                    path, Hex(_deep)),
        both);
}

void Piece::Stitches(const std::string& path, Color thread) const {
    AppendTwice(fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="1.2" stroke-dasharray="4 2.5"/>)",
                            path, Hex(thread)),
                true);
}

void Piece::Fold(Vec2 from, Vec2 to, float width, bool both) const {
    // A quadratic curve passes at half its control point's offset, so the edges lie 0.2 and 1.2
    // widths from the middle and the fold is `width` thick there. The two ends must differ, or
    // there is no direction to normalize.
    Vec2 middle = (from + to) / 2.f, across = glm::normalize(Vec2(from.y - to.y, to.x - from.x)) * width;
    Vec2 near = middle + 0.4f * across, far = middle + 2.4f * across;
    AppendTwice(fmt::format(R"(<path d="M{0} {1}Q{2} {3} {4} {5}Q{6} {7} {0} {1}" fill="{8}" opacity=".26"/>)", from.x,
                            from.y, near.x, near.y, to.x, to.y, far.x, far.y, Hex(_deep)),
                both);
}

void Piece::Band(float top, float bottom, Color color, bool ribbed) const {
    std::string lines = fmt::format("M{0} {1}H{2}M{0} {3}H{2}", _low.x, top, _high.x, bottom), ribs;
    for (float x = _low.x; ribbed && x < _high.x; x += 7) ribs += fmt::format("M{} {}V{}", x, top, bottom);
    Draw(R"(<path d="M{0} {1}H{2}V{3}H{0}" fill="{4}"/><g stroke="{5}"><path d="{6}" stroke-width="1.5" opacity=".7"/>)"
         R"(<path d="M0 0{7}" stroke-width="2" opacity=".35"/></g>)",
         _low.x, top, _high.x, bottom, Hex(color), Hex(Shade(color, 0.9f)), lines, ribs);
}

void Piece::Shadow(float dark, float clear, float strength) const {
    // Each append lengthens the panel's SVG, so its length makes an id that no other shadow on
    // this panel has.
    std::string id = fmt::format("shadow{}", _item.panels[size_t(_id) - 1].svg.size());
    Draw(R"(<linearGradient id="{0}" gradientUnits="userSpaceOnUse" x2="0" y1="{1}" y2="{2}"><stop stop-color="{3}")"
         R"( stop-opacity="{4}"/><stop offset="1" stop-color="{3}" stop-opacity="0"/></linearGradient>)"
         R"svg(<path d="M{5} {1}H{6}V{2}H{5}" fill="url(#{0})"/>)svg",
         id, dark, clear, Hex(_deep), strength, _low.x, _high.x);
}

}  // namespace Bake::Wardrobe
