#pragma once

#include <memory>
#include <string>

namespace Engine {

class AssetSource;
class FontFace;

/// An installed typeface together with the faces that stand in for the scripts it lacks.
class Font {
public:
    explicit Font(FontFace& face) : _face(&face) {}

    /// "Font/<PostScript name>"; empty when no such face is installed.
    static std::shared_ptr<Font> Load(AssetSource& source, const std::string& path);
    /// Noto Sans Bold, which a text without a font uses. Throws when it is not installed.
    static const Font& Default();

    /// The language of all texts, as a BCP 47 tag ("ko", "zh-Hant"). It picks the regional form of Han characters
    /// and the rules for breaking lines.
    static void SetLanguage(const std::string& tag);
    static const std::string& Language();

    /// The first face that has `character`, else the font's own, which shows it as a box.
    FontFace& FaceFor(char32_t character) const;

private:
    FontFace* _face;
};

}  // namespace Engine
