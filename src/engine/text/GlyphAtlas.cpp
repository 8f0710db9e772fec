/*
 * Find returns a known glyph at once; a new one is rasterized and packed into the current sheet.
 * Rows fill from left to right and top to bottom, with `_x`, `_y` and `_rowHeight` marking the
 * next free place.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"

namespace Engine {
namespace {

constexpr int SheetSize = 1024;
constexpr int MaxSheets = 8;
/// Blank pixels between glyphs, so that filtering takes nothing from a neighbour.
constexpr int Gap = 3;

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const FontFace& face, std::uint32_t glyph, int pixelSize,
                                          float outlinePixels) {
    // An outline of 1.2 pixels becomes 5 quarters. The glyph is drawn with the rounded 1.25, so
    // the entry is the same whichever request came first.
    const int quarters = int(std::lround(outlinePixels * 4));
    const auto key = std::tuple(&face, glyph, pixelSize, quarters);
    if (const auto known = _entries.find(key); known != _entries.end()) return known->second;

    Entry entry = Pack(face.Rasterize(glyph, pixelSize, float(quarters) / 4));
    // Added only after Pack, which may clear the map.
    return _entries.emplace(key, std::move(entry)).first->second;
}

GlyphAtlas::Entry GlyphAtlas::Pack(const GlyphBitmap& bitmap) {
    // A glyph over 1018 pixels on a side gets an entry without a sheet, just like one without ink.
    if (bitmap.coverage.empty() || std::max(bitmap.width, bitmap.height) > SheetSize - 2 * Gap) return {};
    if (_x + bitmap.width + Gap > SheetSize) {
        _x = Gap;
        _y += _rowHeight + Gap;
        _rowHeight = 0;
    }
    if (!_sheet || _y + bitmap.height + Gap > SheetSize) StartSheet();
    _sheet->WriteCoverage(_x, _y, bitmap.width, bitmap.height, bitmap.coverage);

    // The quad takes in one blank pixel all round, where the filtered edge fades out.
    const Vec2 size(bitmap.width + 2, bitmap.height + 2);
    const Vec2 topLeft(_x - 1, _y - 1);
    _x += bitmap.width + Gap;
    _rowHeight = std::max(_rowHeight, bitmap.height);
    // The bounds have y up: top 20 and height 24 give a lower edge of 21 - 26 = -5. Sheet rows run
    // downwards, so the lower corner has the larger v.
    return {.sheet = _sheet,
            .bounds = {float(bitmap.left - 1), float(bitmap.top + 1) - size.y, size.x, size.y},
            .uvLowerLeft = Vec2(topLeft.x, topLeft.y + size.y) / float(SheetSize),
            .uvUpperRight = Vec2(topLeft.x + size.x, topLeft.y) / float(SheetSize)};
}

void GlyphAtlas::StartSheet() {
    if (_sheetCount == MaxSheets) {
        _entries.clear();
        _sheetCount = 0;
    }
    _sheet = Texture::ForCoverage(SheetSize, SheetSize);
    ++_sheetCount;
    _x = _y = Gap;
    _rowHeight = 0;
}

}  // namespace Engine
