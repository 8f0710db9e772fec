#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

namespace Engine {

/// The coverage of one glyph, top row first.
struct GlyphBitmap {
    int width = 0, height = 0;
    /// From the pen to the top-left corner, y up.
    int left = 0, top = 0;
    std::vector<std::uint8_t> coverage;
};

/// One installed typeface. Faces are opened on first use and stay for the whole run.
class FontFace {
public:
    /// The face with that PostScript name, such as "NotoSans-Bold"; null when it is not installed.
    static FontFace* Open(const std::string& postScriptName);
    ~FontFace();

    bool Has(char32_t character) const;
    /// Draws `glyph` with an em of `pixelSize`, grown by `outlinePixels` all round.
    GlyphBitmap Rasterize(std::uint32_t glyph, int pixelSize, float outlinePixels) const;

    hb_font_t* ShapingFont() const { return _shapingFont; }
    /// The shaping font's units in one em.
    float UnitsPerEm() const;

private:
    FontFace(FT_FaceRec_* face, hb_font_t* shapingFont) : _face(face), _shapingFont(shapingFont) {}

    FT_FaceRec_* _face;
    hb_font_t* _shapingFont;
};

}  // namespace Engine
