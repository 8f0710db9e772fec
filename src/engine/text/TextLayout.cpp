/*
 * Breaks shaped text into lines, shrinks it on request and places its glyphs and caret stops in a
 * box. Arrange gets its lines from BreakToFit, which has BreakLines wrap the whole text anew for
 * each size it tries, then drops lines that overflow and has PlaceLine set the rest from the top
 * down. Advances and line widths are in ems, so a size is multiplied in only to compare with the
 * box or to place. CaretAt and OffsetAt search the stops that PlaceLine recorded.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/ShapedText.h"

namespace Engine {
namespace {

using Kind = ShapedText::Cluster::Kind;

/// By how many units a text may pass its box, so that one measured to fit does fit.
constexpr float Tolerance = 0.5f;

/// A range of clusters. Its width, in ems, leaves out the spaces at which it was wrapped.
struct Line {
    // The range still holds the spaces and the line break at its end, so the next line begins
    // exactly where this one ends.
    std::size_t begin = 0, end = 0;
    float width = 0;
};

/// The lines of a text at one size.
struct Paragraphs {
    std::vector<Line> lines;
    float size = 0;
    // Set when a line had to end where no break is allowed. BreakToFit then goes on shrinking even
    // if the lines fit.
    bool cutsWord = false;

    float Width() const {
        float widest = 0;
        for (const Line& line : lines) widest = std::max(widest, line.width);
        return widest * size;
    }
};

// Stores the full range first and then moves only its own `end` back, so trailing spaces stay in
// the line but add no width.
Line WrappedLine(const ShapedText& text, std::size_t begin, std::size_t end) {
    Line line{begin, end};
    while (end > begin && text.clusters[end - 1].kind != Kind::Ink) --end;
    for (std::size_t i = begin; i < end; ++i) line.width += text.clusters[i].advance;
    return line;
}

/// The longest line from cluster `begin` that is at most `limit` ems wide, its line break included.
Line NextLine(const ShapedText& text, std::size_t begin, float limit, bool& cutsWord) {
    std::size_t lastBreak = begin;
    float width = 0;
    for (std::size_t i = begin; i < text.clusters.size(); ++i) {
        const ShapedText::Cluster& cluster = text.clusters[i];
        // Spaces may have carried the width past the limit by now, in which case the line is
        // measured again without those at its end.
        if (cluster.kind == Kind::NewLine)
            return width > limit ? WrappedLine(text, begin, i + 1) : Line{begin, i + 1, width};
        if (cluster.mayStartLine) lastBreak = i;
        width += cluster.advance;
        // Spaces hang over the edge instead of wrapping. The first cluster is accepted however
        // wide it is, so a line is never empty here and the loop in BreakLines moves on.
        if (width <= limit || cluster.kind == Kind::Space || i == begin) continue;
        cutsWord |= lastBreak == begin;
        // With a limit of 5 and clusters 1 em wide, "abc def" overflows at "e"; the last break is
        // at 4, so the line is [0, 4) with width 3.
        return WrappedLine(text, begin, lastBreak == begin ? i : lastBreak);
    }
    return width > limit ? WrappedLine(text, begin, text.clusters.size()) : Line{begin, text.clusters.size(), width};
}

Paragraphs BreakLines(const ShapedText& text, const TextStyle& style, float size, float width) {
    // The limit is in ems: a width of 100 at size 20 gives 100.5 / 20 = 5.025. Without wrapping it
    // is infinite, and only line breaks end a line.
    const float limit = style.wrap ? (width + Tolerance) / size : std::numeric_limits<float>::infinity();
    const std::size_t count = text.clusters.size();
    Paragraphs result{.size = size};
    for (std::size_t begin = 0; begin < count; begin = result.lines.back().end) {
        result.lines.push_back(NextLine(text, begin, limit, result.cutsWord));
    }
    // An empty text, or one that ends in a line break, gets an empty last line. The caret can
    // stand there, and HeightOf, which subtracts 1 from an unsigned count, gets at least one line.
    if (count == 0 || text.clusters.back().kind == Kind::NewLine) result.lines.push_back({count, count});
    return result;
}

float LinePitch(const TextStyle& style, float size) {
    return size * TextLayout::LineHeight * style.lineSpacing;
}

float HeightOf(std::size_t lineCount, const TextStyle& style, float size) {
    // The line spacing stretches the steps between lines but not the last line itself: three lines
    // of size 20 with spacing 1 take 2 * 25 + 25 = 75.
    return float(lineCount - 1) * LinePitch(style, size) + size * TextLayout::LineHeight;
}

/// The blank room above the first line and below the last may reach beyond the box.
bool FitsHeight(std::size_t lineCount, const TextStyle& style, float size, float height) {
    return HeightOf(lineCount, style, size) - size * (TextLayout::LineHeight - 1) <= height + Tolerance;
}

bool Fits(const Paragraphs& paragraphs, const TextStyle& style, const Rect& box) {
    return paragraphs.Width() <= box.width + Tolerance &&
           FitsHeight(paragraphs.lines.size(), style, paragraphs.size, box.height);
}

// Tries sizes one unit apart and stops at the smallest even if the text still does not fit. From
// 14.5 with a minimum of 12 it goes through 13.5 and 12.5 to 12.
Paragraphs BreakToFit(const ShapedText& text, const TextStyle& style, const Rect& box) {
    const float smallest = std::max(style.minSize, 1.f);
    Paragraphs paragraphs = BreakLines(text, style, style.size, box.width);
    while (style.bestFit && paragraphs.size > smallest && (paragraphs.cutsWord || !Fits(paragraphs, style, box))) {
        paragraphs = BreakLines(text, style, std::max(paragraphs.size - 1, smallest), box.width);
    }
    return paragraphs;
}

void PlaceLine(const ShapedText& text, const Line& line, Vec2 pen, TextLayout& layout) {
    // The middle of a line lies 0.98 - 0.625 = 0.355 ems above its baseline.
    const Vec2 toMiddle{0, layout.size * (TextLayout::Ascent - TextLayout::LineHeight / 2)};
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const ShapedText::Cluster& cluster = text.clusters[i];
        layout.caretStops.push_back({cluster.byteOffset, pen + toMiddle});
        for (std::uint32_t g = 0; g < cluster.glyphCount; ++g) {
            const ShapedText::Glyph& glyph = text.glyphs[cluster.firstGlyph + g];
            // Glyph offsets count from the start of their cluster; the pen moves only once the
            // whole cluster is placed.
            layout.glyphs.push_back({glyph.face, glyph.id, pen + glyph.offset * layout.size});
        }
        pen.x += cluster.advance * layout.size;
    }
    // After a closing line break the end of the text belongs to the empty line that follows, so
    // the stop for it is added there and not twice.
    const bool endsInBreak = line.end > line.begin && text.clusters[line.end - 1].kind == Kind::NewLine;
    if (line.end == text.clusters.size() && !endsInBreak) layout.caretStops.push_back({text.byteCount, pen + toMiddle});
}

}  // namespace

TextLayout TextLayout::Arrange(const ShapedText& text, const TextStyle& style, const Rect& box) {
    Paragraphs paragraphs = BreakToFit(text, style, box);
    std::vector<Line>& lines = paragraphs.lines;
    // Decided before lines are dropped, so a truncated text still counts as clipped.
    TextLayout layout{.size = paragraphs.size, .clipped = !text.glyphs.empty() && !Fits(paragraphs, style, box)};
    while (style.truncate && lines.size() > 1 && !FitsHeight(lines.size(), style, layout.size, box.height)) {
        lines.pop_back();
    }
    layout.lineCount = int(lines.size());

    const float height = HeightOf(lines.size(), style, layout.size);
    // `lines` refers into `paragraphs`, so the width here is that of the lines that were kept.
    const Vec2 corner = box.Min() + (box.Size() - Vec2(paragraphs.Width(), height)) * style.alignment;
    layout.bounds = {corner.x, corner.y, paragraphs.Width(), height};
    float baseline = corner.y + height - Ascent * layout.size;
    for (const Line& line : lines) {
        // Each line is aligned in the box by its own width, not within the block.
        PlaceLine(text, line, {box.x + (box.width - line.width * layout.size) * style.alignment.x, baseline}, layout);
        baseline -= LinePitch(style, layout.size);
    }
    return layout;
}

// Uses neither best fit nor truncation, so the result can be larger than what Arrange places.
Vec2 TextLayout::Measure(const ShapedText& text, const TextStyle& style, float width) {
    const Paragraphs paragraphs = BreakLines(text, style, style.size, width);
    return {paragraphs.Width(), HeightOf(paragraphs.lines.size(), style, style.size)};
}

Vec2 TextLayout::CaretAt(std::size_t byteOffset) const {
    // An offset inside a cluster goes to the next stop. One beyond the last stop, as in lines cut
    // off by truncation, goes to that last stop.
    const auto stop = std::find_if(caretStops.begin(), caretStops.end(),
                                   [&](const CaretStop& candidate) { return candidate.byteOffset >= byteOffset; });
    if (stop != caretStops.end()) return stop->position;
    return caretStops.empty() ? Vec2() : caretStops.back().position;
}

std::size_t TextLayout::OffsetAt(Vec2 point) const {
    const auto lineThenColumn = [&](const CaretStop& stop) {
        // Pairs compare their first member first, so the nearest line wins and the column decides
        // only within it. On a tie the earlier stop is taken.
        return std::pair(std::abs(stop.position.y - point.y), std::abs(stop.position.x - point.x));
    };
    const auto nearest = std::min_element(caretStops.begin(), caretStops.end(), [&](const auto& a, const auto& b) {
        return lineThenColumn(a) < lineThenColumn(b);
    });
    return nearest == caretStops.end() ? 0 : nearest->byteOffset;
}

}  // namespace Engine
