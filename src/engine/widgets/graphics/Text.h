#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/GlyphMesh.h"
#include "engine/text/ShapedText.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/graphics/Graphic.h"
#include "engine/widgets/layout/Measurable.h"

namespace Engine {

/// Shows plain UTF-8 text in its rectangle.
class Text : public Graphic, public Measurable {
public:
    Text() { _color = Color::Black(); }

    const std::string& GetText() const { return _text; }
    virtual void SetText(const std::string& text);
    /// Null is the default font.
    const std::shared_ptr<Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<Font> font);

    float FontSize() const { return _size; }
    void SetFontSize(float size) { _size = size; }
    /// Best fit shrinks the text from its font size down to `minSize` until it fits the rectangle.
    bool UsesBestFit() const { return _bestFit; }
    void SetBestFit(bool bestFit) { _bestFit = bestFit; }
    float LineSpacing() const { return _lineSpacing; }
    void SetAlignment(Alignment alignment) { _align = alignment; }
    void SetOutlineColor(const Color& color) { _outlineColor = color; }

    /// The size at which `text` would be shown here: the font size, or what best fit makes of it.
    float FittedSize(std::string_view text) const;
    /// The room that `text` takes in this font at `fontSize`, not wrapped. Spaces count.
    Vec2 Measure(std::string_view text, float fontSize) const;
    /// The width without wrapping, and the height at the rectangle's width.
    Vec2 PreferredSize() override;

    /// The text as it stands in the rectangle now.
    const TextLayout& Layout();
    int MissingGlyphs() { return Shaped().missingGlyphs; }

    void Draw(const WidgetPainter& painter) override;

private:
    TextStyle Style() const;
    const Font& FontInUse() const;
    const ShapedText& Shaped();
    /// The rectangle that holds all that is drawn.
    Rect Reach();
    void BuildMeshes(float pixelsPerUnit);

    std::string _text;
    std::shared_ptr<Font> _font;
    float _size = 30;
    Alignment _align;
    bool _wrap = true;
    bool _truncate = false;
    bool _bestFit = false;
    float _minSize = 14;
    float _lineSpacing = 1;
    /// The outline's width; 0 for none.
    float _outline = 0;
    Color _outlineColor = Color::White();
    /// The shadow's offset; zero for none.
    Vec2 _shadow;
    Color _shadowColor{0, 0, 0, 0.35f};

    // Each step is kept, together with what it was made from, until that changes.
    using Setting = std::pair<TextStyle, Rect>;
    ShapedText _shaped;
    std::optional<std::string> _shapedLanguage;
    Vec2 _preferredSize;
    std::optional<Setting> _measuredFor;
    TextLayout _layout;
    std::optional<Setting> _laidOutFor;
    GlyphMesh _letters, _outlines;
    int _rasterSize = 0;

    REFLECTED(Text)
};

}  // namespace Engine
