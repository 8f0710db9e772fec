#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "engine/Math.h"

namespace Engine {

class FontFace;
class Texture;
struct GlyphBitmap;

/// The glyphs drawn so far, packed in rows on shared sheets. When it has filled too many sheets it starts afresh;
/// an old sheet lives on for as long as a text shows it.
class GlyphAtlas {
public:
    struct Entry {
        /// Null for a glyph without ink.
        std::shared_ptr<Texture> sheet;
        /// In pixels from the pen.
        Rect bounds;
        Vec2 uvLowerLeft, uvUpperRight;
    };

    static GlyphAtlas& Shared();

    /// The glyph with an em of `pixelSize`, grown by `outlinePixels`. Valid until the next call.
    const Entry& Find(const FontFace& face, std::uint32_t glyph, int pixelSize, float outlinePixels);

private:
    Entry Pack(const GlyphBitmap& bitmap);
    void StartSheet();

    /// By face, glyph, size and quarter pixels of outline.
    std::map<std::tuple<const FontFace*, std::uint32_t, int, int>, Entry> _entries;
    std::shared_ptr<Texture> _sheet;
    int _sheetCount = 0;
    int _x = 0, _y = 0, _rowHeight = 0;
};

}  // namespace Engine
