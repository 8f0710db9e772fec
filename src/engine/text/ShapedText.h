#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace Engine {

class Font;
class FontFace;

/// A text turned into glyphs, measured in ems, so that it can be laid out at any size without shaping it again.
struct ShapedText {
    struct Glyph {
        FontFace* face = nullptr;
        std::uint32_t id = 0;
        /// From the start of its cluster.
        Vec2 offset;
    };

    /// The glyphs of one character with its marks: the smallest piece that a line can hold.
    struct Cluster {
        enum class Kind : std::uint8_t { Ink, Space, NewLine };

        std::uint32_t byteOffset = 0;
        std::uint32_t firstGlyph = 0, glyphCount = 0;
        float advance = 0;
        Kind kind = Kind::Ink;
        bool mayStartLine = false;
    };

    /// Shapes UTF-8 `text` in the current language.
    static ShapedText Shape(std::string_view text, const Font& font);

    std::vector<Glyph> glyphs;
    std::vector<Cluster> clusters;
    std::uint32_t byteCount = 0;
    /// Characters that no face has.
    int missingGlyphs = 0;
};

}  // namespace Engine
