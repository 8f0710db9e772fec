/*
 * Checks how text becomes glyphs and how those glyphs are set into lines inside a box. Strings go
 * through the default font first; the result is then measured unwrapped or arranged, and the lines
 * are read back as strings. Many wrapping widths are measured with the same font, so those cases
 * do not depend on its exact metrics. The font's language is static state, so the one set last
 * stays in force after a loop ends.
 */
#include "engine/text/TextLayout.h"

#include <gmock/gmock.h>

#include "engine/text/Font.h"
#include "engine/text/FontFace.h"
#include "engine/text/ShapedText.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

using testing::ElementsAre;

ShapedText Shape(std::string_view text) {
    return ShapedText::Shape(text, Font::Default());
}

float WidthOf(std::string_view text) {
    return TextLayout::Measure(Shape(text), {.wrap = false}, 0).x;
}

// A change of y between neighbouring caret stops starts a line at the later stop's byte offset, so
// a space or newline stays with the line it ends. "a\n\nb\n" changes y at bytes 2, 3 and 5; the
// push after the loop adds the final "".
std::vector<std::string> LinesOf(const std::string& text, float width) {
    const TextLayout layout = TextLayout::Arrange(Shape(text), {}, {0, 0, width, 1000});
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 1; i < layout.caretStops.size(); ++i) {
        if (layout.caretStops[i].position.y == layout.caretStops[i - 1].position.y) continue;
        lines.push_back(text.substr(start, layout.caretStops[i].byteOffset - start));
        start = layout.caretStops[i].byteOffset;
    }
    lines.push_back(text.substr(start));
    return lines;
}

TEST(TextShaping, HasGlyphsForEveryLanguage) {
    const std::pair<const char*, const char*> samples[] = {
        {"ko", "옷을 갈아입어요"}, {"en", "Dress up! ♥★"}, {"ja", "着せ替えルーム"},   {"id", "Ruang ganti"},
        {"zh-Hans", "换装间，请"}, {"zh-Hant", "換裝間"},  {"pt", "Coleção à mão"},    {"es", "¿Añadir?"},
        {"ru", "Гардеробная"},     {"th", "ห้องแต่งตัว ฿"},   {"fr", "Cœur « élégant »"}, {"de", "Größe ändern"},
        {"it", "Più città"},       {"tr", "İğne ışığı"},   {"vi", "Phòng thử đồ\nẫ"}};
    for (const auto& [language, text] : samples) {
        Font::SetLanguage(language);
        const ShapedText shaped = Shape(text);
        EXPECT_EQ(shaped.missingGlyphs, 0) << text;
        // Without this, a text that shaped to nothing would pass as having no missing glyphs.
        EXPECT_GE(shaped.glyphs.size(), 3u) << text;
    }
    EXPECT_EQ(Shape("a\U0010FFFDb").missingGlyphs, 1);
    // 0xFF never occurs in UTF-8 and E3 81 is a three-byte sequence cut short; shaping must still
    // yield clusters that start at byte 0.
    EXPECT_EQ(Shape("a\xFF\xE3\x81").clusters.front().byteOffset, 0u);
}

TEST(TextShaping, HanCharactersTakeTheFormOfTheLanguage) {
    std::set<std::uint32_t> forms;
    for (const char* language : {"ja", "zh-Hans", "zh-Hant"}) {
        Font::SetLanguage(language);
        // A set drops duplicates, so two languages sharing one glyph would leave fewer than three
        // ids.
        forms.insert(Shape("骨").glyphs.at(0).id);
    }
    EXPECT_EQ(forms.size(), 3u);
}

TEST(TextShaping, MarksStayWithTheirLetter) {
    const std::string thai = "ที่นี่";
    EXPECT_EQ(Shape(thai).clusters.size(), 2u);
    // The letter and its two marks take three bytes each, so the second cluster starts at byte 9
    // of 18.
    EXPECT_EQ(Utf8::NextCharacter(thai, 0), 9u);
    EXPECT_EQ(Utf8::PreviousCharacter(thai, thai.size()), 9u);
    EXPECT_NEAR(WidthOf("e\u0302\u0301"), WidthOf("ế"), 0.01);
}

TEST(TextLayout, BreaksLinesWhereEachScriptAllows) {
    EXPECT_THAT(LinesOf("red dress room", WidthOf("red dress")), ElementsAre("red dress ", "room"));
    EXPECT_THAT(LinesOf("a\n\nb\n", 500), ElementsAre("a\n", "\n", "b\n", ""));
    EXPECT_THAT(LinesOf("mmmmm", WidthOf("mmm")), ElementsAre("mmm", "mm"));
    // Even a box without width takes one character per line.
    EXPECT_THAT(LinesOf("ab", 0), ElementsAre("a", "b"));
    EXPECT_THAT(LinesOf("옷을 갈아입어요", WidthOf("옷을 갈아입")), ElementsAre("옷을 ", "갈아입어요"));
    EXPECT_THAT(LinesOf("ภาษาไทย", WidthOf("ภาษาไท")), ElementsAre("ภาษา", "ไทย"));
    // The full stop may not begin a line, so the letter before it moves down too.
    EXPECT_THAT(LinesOf("着替える。", WidthOf("着替える")), ElementsAre("着替え", "る。"));
}

TEST(TextLayout, BestFitShrinksUntilNoWordIsCut) {
    const ShapedText text = Shape("Einstellungen");
    const Rect box{0, 0, 150, 200};
    const TextLayout fitted = TextLayout::Arrange(text, {.size = 40, .bestFit = true}, box);
    EXPECT_EQ(fitted.lineCount, 1);
    EXPECT_FALSE(fitted.clipped);
    // One size larger must overflow the width, or the fit shrank too far.
    EXPECT_GT(TextLayout::Measure(text, {.size = fitted.size + 1, .wrap = false}, 0).x, box.width);

    const TextLayout floored = TextLayout::Arrange(text, {.size = 40, .bestFit = true, .minSize = 30}, {0, 0, 150, 40});
    EXPECT_EQ(floored.size, 30);
    EXPECT_TRUE(floored.clipped);
}

TEST(TextLayout, AlignsTruncatesAndFindsTheCaret) {
    const Rect box{-100, -20, 200, 40};
    const TextLayout layout = TextLayout::Arrange(Shape("ab\ncd"), {.alignment = {1, 1}, .truncate = true}, box);
    // Only the first line fits the height of 40, so "cd" is dropped.
    EXPECT_EQ(layout.glyphs.size(), 2u);
    EXPECT_TRUE(layout.clipped);
    EXPECT_NEAR(layout.CaretAt(2).x, 100, 0.01);
    EXPECT_EQ(layout.OffsetAt(layout.CaretAt(1) + Vec2(3, 5)), 1u);
    EXPECT_GT(WidthOf(" "), 0);
}

}  // namespace
}  // namespace Engine
