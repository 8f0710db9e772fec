/*
 * Shows text through a chain of kept results: shaped glyphs, then a layout, then meshes. Shaping
 * is redone when the text, font or language changes, and this discards the measurement and layout
 * made from it. Those two also compare the style and rectangle they were made for, so plain
 * setters need not invalidate anything. A new layout in turn forces new meshes at the next draw.
 */
#include "engine/widgets/graphics/Text.h"

#include "engine/reflect/Describe.h"
#include "engine/text/Font.h"

namespace Engine {
namespace {

// Takes the more enlarged of the two axes, so that a node scaled by 2 and 1 gets glyphs fine
// enough for the 2.
float PixelsPerUnit(const Node& node, const WidgetPainter& painter) {
    const Mat4& toWorld = node.WorldMatrix();
    return std::max(glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1]))) * painter.pixelsPerWorldUnit;
}

Color Faded(Color color, float alpha) {
    color.a *= alpha;
    return color;
}

}  // namespace

DESCRIBE(Text, Graphic) {
    MEMBERS(_text, _font, _size, _align, _wrap, _truncate, _bestFit, _minSize, _lineSpacing, _outline, _outlineColor,
            _shadow, _shadowColor);
}

void Text::SetText(const std::string& text) {
    if (text == _text) return;
    _text = text;
    // An empty language equals no real one, so the next `Shaped` call shapes again.
    _shapedLanguage.reset();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    if (font != _font) _shapedLanguage.reset();
    _font = std::move(font);
}

// Shapes and arranges `text` afresh on each call when best fit is on, leaving the kept results
// alone.
float Text::FittedSize(std::string_view text) const {
    if (!_bestFit) return _size;
    return TextLayout::Arrange(ShapedText::Shape(text, FontInUse()), Style(), GetRect().Area()).size;
}

Vec2 Text::Measure(std::string_view text, float fontSize) const {
    const TextStyle style{.size = fontSize, .lineSpacing = _lineSpacing, .wrap = false};
    return TextLayout::Measure(ShapedText::Shape(text, FontInUse()), style, 0);
}

Vec2 Text::PreferredSize() {
    // `Shaped` must run before the comparison below, because it may reset `_measuredFor`.
    const ShapedText& shaped = Shaped();
    const Setting setting{Style(), GetRect().Area()};
    if (_measuredFor != setting) {
        _measuredFor = setting;
        const TextStyle unwrapped{.size = _size, .wrap = false};
        _preferredSize = {TextLayout::Measure(shaped, unwrapped, 0).x,
                          TextLayout::Measure(shaped, setting.first, setting.second.width).y};
    }
    return _preferredSize;
}

const TextLayout& Text::Layout() {
    const ShapedText& shaped = Shaped();
    const Setting setting{Style(), GetRect().Area()};
    if (_laidOutFor != setting) {
        _laidOutFor = setting;
        _layout = TextLayout::Arrange(shaped, setting.first, setting.second);
        // Marks the meshes as outdated; they are built only when the text is next drawn.
        _rasterSize = 0;
    }
    return _layout;
}

void Text::Draw(const WidgetPainter& painter) {
    if (_text.empty() || _color.a <= 0 || _size <= 0) return;
    const Mat4& toWorld = GetNode().WorldMatrix();
    // `Reach` also brings `_layout` up to date, which `BuildMeshes` relies on.
    if (!painter.batcher.CanShow(Reach(), toWorld)) return;
    BuildMeshes(PixelsPerUnit(GetNode(), painter));

    if (_shadow != Vec2(0)) {
        // An outlined text casts the shadow of its wider outline. The offset is applied in the
        // node's own space, so it turns and scales with the node.
        const GlyphMesh& shape = _outline > 0 ? _outlines : _letters;
        const Mat4 shifted = glm::translate(toWorld, Vec3(_shadow, 0));
        shape.Draw(painter.batcher, shifted, Faded(_shadowColor, _color.a) * painter.tint);
    }
    if (_outline > 0) _outlines.Draw(painter.batcher, toWorld, Faded(_outlineColor, _color.a) * painter.tint);
    _letters.Draw(painter.batcher, toWorld, _color * painter.tint);
}

TextStyle Text::Style() const {
    return {_size, _lineSpacing, _align.point, _wrap, _truncate, _bestFit, _minSize};
}

const Font& Text::FontInUse() const {
    return _font ? *_font : Font::Default();
}

const ShapedText& Text::Shaped() {
    if (_shapedLanguage != Font::Language()) {
        _shapedLanguage = Font::Language();
        _shaped = ShapedText::Shape(_text, FontInUse());
        _measuredFor.reset();
        _laidOutFor.reset();
    }
    return _shaped;
}

Rect Text::Reach() {
    const Rect& bounds = Layout().bounds;
    // A size of 30, an outline of 2 and a shadow of (3, 4) give a margin of 15 + 2 + 5 = 22 on
    // each side.
    const float margin = _layout.size / 2 + _outline + glm::length(_shadow);
    return {bounds.x - margin, bounds.y - margin, bounds.width + 2 * margin, bounds.height + 2 * margin};
}

void Text::BuildMeshes(float pixelsPerUnit) {
    // A text that bounces a little keeps the finer glyphs that it has.
    const float pixels = _layout.size * pixelsPerUnit;
    const int wanted = GlyphMesh::RasterSize(pixels);
    // Glyphs built for 46 pixels still serve at 40, since 40 * 1.15 = 46; growth beyond the built
    // size rebuilds them.
    if (_rasterSize >= wanted && _rasterSize <= GlyphMesh::RasterSize(pixels * 1.15f)) return;
    _rasterSize = wanted;
    _letters.Build(_layout, _rasterSize, 0);
    if (_outline > 0) _outlines.Build(_layout, _rasterSize, _outline);
}

}  // namespace Engine
