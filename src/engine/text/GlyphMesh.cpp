/*
 * Build makes one quad for each glyph that has ink, in the layout's units, and groups the quads by
 * atlas sheet. Draw can then pass each sheet to the batcher in one call.
 */
#include "engine/text/GlyphMesh.h"

#include <array>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace Engine {

// Takes the first step that reaches the wanted size: 20 pixels want 29 and get 30, 70 want 77 and
// get 80. Beyond the last step it stays at 256.
int GlyphMesh::RasterSize(float pixelsOnScreen) {
    // Small text is drawn finer than the screen, up to twice, so that it stays sharp between pixels.
    static constexpr std::array steps{4, 8, 12, 16, 20, 24, 30, 36, 44, 54, 66, 80, 100, 128, 160, 200, 256};
    const float wanted = pixelsOnScreen * (pixelsOnScreen < 64 ? 1.45f : 1.1f);
    for (const int step : steps) {
        if (float(step) >= wanted) return step;
    }
    return steps.back();
}

void GlyphMesh::Build(const TextLayout& layout, int rasterSize, float outline) {
    for (Part& part : _parts) part.quads.clear();
    // With a layout size of 32 and a raster size of 64, a pixel is 0.5 units, so an outline of 2
    // units is 4 pixels.
    const float unitsPerPixel = layout.size / float(rasterSize);
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        const auto& entry = GlyphAtlas::Shared().Find(*glyph.face, glyph.id, rasterSize, outline / unitsPerPixel);
        if (!entry.sheet) continue;
        const Vec2 corner = glyph.pen + entry.bounds.Min() * unitsPerPixel;
        const Vec2 size = entry.bounds.Size() * unitsPerPixel;
        AppendQuad(QuadsOn(entry.sheet), {corner.x, corner.y, size.x, size.y}, entry.uvLowerLeft, entry.uvUpperRight);
    }
    // Parts left without quads go, and with them their hold on old sheets.
    std::erase_if(_parts, [](const Part& part) { return part.quads.empty(); });
}

void GlyphMesh::Draw(Batcher& batcher, const Mat4& toWorld, const Color& color) const {
    for (const Part& part : _parts) batcher.Draw(part.quads, toWorld, {.texture = part.sheet.get(), .tint = color});
}

std::vector<QuadVertex>& GlyphMesh::QuadsOn(const std::shared_ptr<Texture>& sheet) {
    for (Part& part : _parts) {
        if (part.sheet == sheet) return part.quads;
    }
    // Adding a part may move the others, so the returned reference holds only until the next call.
    return _parts.emplace_back(Part{sheet}).quads;
}

}  // namespace Engine
