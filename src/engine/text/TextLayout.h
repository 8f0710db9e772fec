#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace Engine {

class FontFace;
struct ShapedText;

/// How a text is set in its box.
struct TextStyle {
    float size = 30;
    /// A factor on the usual distance between lines.
    float lineSpacing = 1;
    /// Where the text sits in the box: (0, 0) is bottom left, (1, 1) top right.
    Vec2 alignment{0.5f, 0.5f};
    bool wrap = true;
    /// Lines after the first are left out when they fall below the box.
    bool truncate = false;
    /// Shrinks the text, down to `minSize`, until it fits the box with no word cut in two.
    bool bestFit = false;
    float minSize = 12;

    bool operator==(const TextStyle&) const = default;
};

/// A shaped text broken into lines and placed in a box.
struct TextLayout {
    /// The height of a line and of its part above the baseline, in ems. Capitals come out centred.
    static constexpr float LineHeight = 1.25f, Ascent = 0.98f;

    struct Glyph {
        FontFace* face = nullptr;
        std::uint32_t id = 0;
        Vec2 pen;
    };

    /// A place where the caret can stand.
    struct CaretStop {
        std::uint32_t byteOffset = 0;
        /// The middle of the caret.
        Vec2 position;
    };

    static TextLayout Arrange(const ShapedText& text, const TextStyle& style, const Rect& box);
    /// The room that `text` takes at the style's own size, its lines at most `width` long if the style wraps.
    static Vec2 Measure(const ShapedText& text, const TextStyle& style, float width);

    /// The middle of a caret that stands before the character at `byteOffset`.
    Vec2 CaretAt(std::size_t byteOffset) const;
    /// The byte offset of the caret stop nearest to `point`.
    std::size_t OffsetAt(Vec2 point) const;

    std::vector<Glyph> glyphs;
    std::vector<CaretStop> caretStops;
    /// The block of lines.
    Rect bounds;
    /// The size that best fit chose, else the style's.
    float size = 0;
    int lineCount = 0;
    /// The text is larger than its box.
    bool clipped = false;
};

}  // namespace Engine
