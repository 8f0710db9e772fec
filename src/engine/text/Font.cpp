/*
 * Finds the face that draws a character: the font's own if it has the character, else the first
 * fallback face that does. The fallbacks depend on one language tag shared by all fonts, so the
 * same character can get another face after SetLanguage.
 */
#include "engine/text/Font.h"

#include <unicode/uscript.h>

#include <filesystem>
#include <stdexcept>

#include "engine/text/FontFace.h"

namespace Engine {
namespace {

std::string& CurrentLanguage() {
    static std::string tag = "en";
    return tag;
}

// Prefixes cover regional tags such as "ko-KR". A tag that matches no test, "en" included, gets
// the last face.
const char* CjkFaceName(const std::string& language) {
    if (language.starts_with("ko")) return "NotoSansCJKkr-Bold";
    if (language.starts_with("ja")) return "NotoSansCJKjp-Bold";
    if (language == "zh-Hant" || language == "zh-TW") return "NotoSansCJKtc-Bold";
    return "NotoSansCJKsc-Bold";
}

// Null both when the face is not installed and when it lacks the character, so callers can simply
// try the next.
FontFace* FaceWith(const char* name, char32_t character) {
    FontFace* face = FontFace::Open(name);
    return face && face->Has(character) ? face : nullptr;
}

FontFace* FallBackFor(char32_t character) {
    // Thai characters try this face alone; other characters come to it last.
    if (uscript_hasScript(UChar32(character), USCRIPT_THAI)) return FaceWith("NotoSansThai-Bold", character);
    for (const char* name : {CjkFaceName(CurrentLanguage()), "NotoSansSymbols-Bold", "NotoSansSymbols2-Regular"}) {
        if (FontFace* face = FaceWith(name, character)) return face;
    }
    return FaceWith("NotoSansThai-Bold", character);
}

}  // namespace

std::shared_ptr<Font> Font::Load(AssetSource&, const std::string& path) {
    // Only the last part of the path counts: "Font/NotoSans-Bold" opens "NotoSans-Bold".
    FontFace* face = FontFace::Open(std::filesystem::path(path).filename().string());
    return face ? std::make_shared<Font>(*face) : nullptr;
}

const Font& Font::Default() {
    // If this throws, the static stays unset and the next call tries again.
    static const Font font = [] {
        FontFace* face = FontFace::Open("NotoSans-Bold");
        if (!face) throw std::runtime_error("The font Noto Sans Bold is not installed (package fonts-noto-core)");
        return Font(*face);
    }();
    return font;
}

void Font::SetLanguage(const std::string& tag) {
    CurrentLanguage() = tag;
}

const std::string& Font::Language() {
    return CurrentLanguage();
}

FontFace& Font::FaceFor(char32_t character) const {
    if (_face->Has(character)) return *_face;
    FontFace* fallBack = FallBackFor(character);
    return fallBack ? *fallBack : *_face;
}

}  // namespace Engine
