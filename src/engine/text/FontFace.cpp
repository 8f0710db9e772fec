/*
 * Open looks a PostScript name up among the installed fonts and opens the file twice, in FreeType
 * for drawing and in HarfBuzz for shaping. The faces are kept in one shared library, which owns
 * them until the program ends. Rasterize loads a glyph as an outline, grows it if asked and copies
 * the rendered coverage out of FreeType's memory.
 */
#include "engine/text/FontFace.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace Engine {
namespace {

struct FontFile {
    std::string path;
    int index = 0;
};

/// FreeType, fontconfig and the faces opened through them, which must close first.
struct FontLibrary {
    FontLibrary() { FT_Init_FreeType(&freeType); }
    ~FontLibrary() {
        // Left to itself, the map would be destroyed after this body, when FT_Done_FreeType has
        // already freed the faces.
        faces.clear();
        FT_Done_FreeType(freeType);
        if (installed) FcConfigDestroy(installed);
    }

    FT_Library freeType = nullptr;
    FcConfig* installed = FcInitLoadConfigAndFonts();
    std::map<std::string, std::unique_ptr<FontFace>> faces;
};

FontLibrary& Library() {
    static FontLibrary library;
    return library;
}

// Takes the first font with exactly this name. The strings fontconfig hands out belong to the
// pattern, so they are copied and not freed.
std::optional<FontFile> FindInstalled(const std::string& postScriptName) {
    FcFontSet* fonts = Library().installed ? FcConfigGetFonts(Library().installed, FcSetSystem) : nullptr;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* name = nullptr;
        FcChar8* path = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_POSTSCRIPT_NAME, 0, &name) != FcResultMatch) continue;
        if (postScriptName != reinterpret_cast<const char*>(name)) continue;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &path) != FcResultMatch) continue;
        FontFile file{reinterpret_cast<const char*>(path)};
        // The face's place in a file that holds several; it stays 0 if the pattern has none.
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &file.index);
        return file;
    }
    return std::nullopt;
}

// HarfBuzz counts references: the font keeps the face and the face keeps the blob, so both are
// released here and the caller destroys only the font. No scale is set, so positions come in the
// font's own units, as UnitsPerEm expects.
hb_font_t* OpenForShaping(const FontFile& file) {
    hb_blob_t* blob = hb_blob_create_from_file(file.path.c_str());
    hb_face_t* face = hb_face_create(blob, file.index);
    hb_font_t* font = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
}

void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Library().freeType, &stroker) != 0) return;
    // The radius is in 64ths of a pixel: 1.5 pixels become 96.
    FT_Stroker_Set(stroker, std::lround(pixels * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border and puts it in place of the glyph, freeing the old one. On failure
    // the glyph stays as it was.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap CopyOf(const FT_BitmapGlyphRec& drawn) {
    GlyphBitmap bitmap{int(drawn.bitmap.width), int(drawn.bitmap.rows), drawn.left, drawn.top};
    bitmap.coverage.resize(std::size_t(bitmap.width) * bitmap.height);
    for (int row = 0; row < bitmap.height; ++row) {
        // Rows are copied singly because the source may pad them: with width 5 and pitch 8, row 2
        // is read from byte 16 and written from byte 10.
        std::copy_n(drawn.bitmap.buffer + static_cast<std::ptrdiff_t>(row) * drawn.bitmap.pitch, bitmap.width,
                    bitmap.coverage.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.width);
    }
    return bitmap;
}

}  // namespace

FontFace* FontFace::Open(const std::string& postScriptName) {
    // A new entry starts out null and stays so if opening fails, so a missing font is searched for
    // only once.
    auto [entry, isNew] = Library().faces.try_emplace(postScriptName);
    if (!isNew) return entry->second.get();

    const auto file = FindInstalled(postScriptName);
    FT_Face face = nullptr;
    if (!file || FT_New_Face(Library().freeType, file->path.c_str(), file->index, &face) != 0) return nullptr;
    entry->second.reset(new FontFace(face, OpenForShaping(*file)));
    return entry->second.get();
}

FontFace::~FontFace() {
    hb_font_destroy(_shapingFont);
    FT_Done_Face(_face);
}

bool FontFace::Has(char32_t character) const {
    // Index 0 is the glyph for missing characters.
    return FT_Get_Char_Index(_face, character) != 0;
}

float FontFace::UnitsPerEm() const {
    return _face->units_per_EM;
}

GlyphBitmap FontFace::Rasterize(std::uint32_t glyph, int pixelSize, float outlinePixels) const {
    FT_Glyph shape = nullptr;
    // The size is state of the shared face, so it is set before each load. Embedded bitmaps are
    // refused because the stroker needs an outline, and hinting is off so that shapes keep their
    // proportions at every size.
    if (FT_Set_Pixel_Sizes(_face, 0, pixelSize) != 0 ||
        FT_Load_Glyph(_face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(_face->glyph, &shape) != 0) {
        return {};
    }
    if (outlinePixels > 0) Grow(shape, outlinePixels);

    GlyphBitmap bitmap;
    // On success this frees the outline and puts the bitmap in `shape`; on failure the outline
    // remains. Either way one glyph is left to free below.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        bitmap = CopyOf(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
    return bitmap;
}

}  // namespace Engine
