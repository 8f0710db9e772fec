/*
 * Shape cuts the text into runs of one face and one script, shapes them in text order and appends
 * the results to one list of clusters and one of glyphs. The glyphs of a cluster stand together,
 * so a cluster needs only its first index and a count. Dividing by the face's units per em lets
 * runs from different faces share one measure.
 */
#include "engine/text/ShapedText.h"

#include <hb.h>
#include <unicode/uchar.h>

#include <memory>

#include "engine/text/Font.h"
#include "engine/text/FontFace.h"
#include "engine/text/TextBreaks.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

using Kind = ShapedText::Cluster::Kind;

/// A stretch of bytes in one face and one script.
struct Run {
    std::size_t begin = 0, end = 0;
    FontFace* face = nullptr;
    hb_script_t script = HB_SCRIPT_COMMON;
};

bool IsNeutral(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED;
}

/// Whether `character` has no face of its own, but goes with what stands before it.
bool FollowsItsBase(char32_t character, const FontFace& baseFace) {
    const auto code = UChar32(character);
    // Control and invisible characters stay with the face before them, so that they don't cut a
    // run in two. A combining mark stays only if that face can draw it.
    if (u_iscntrl(code) || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return true;
    return (U_GET_GC_MASK(code) & U_GC_M_MASK) != 0 && baseFace.Has(character);
}

std::vector<Run> SplitIntoRuns(std::string_view text, const Font& font) {
    // The first run starts empty, in the face for a space. If the first character needs another
    // face, this run stays empty and yields no glyphs.
    std::vector<Run> runs{{0, 0, &font.FaceFor(' ')}};
    for (std::size_t next = 0; next < text.size();) {
        const std::size_t start = next;
        const char32_t character = Utf8::Next(text, next);
        // A copy, since push_back may move the runs.
        const Run last = runs.back();
        FontFace* face = FollowsItsBase(character, *last.face) ? last.face : &font.FaceFor(character);
        const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
        // Neutral characters such as digits and brackets join either side. In "(a" the run opens
        // without a script of its own and takes Latin from the letter.
        const bool sameScript = IsNeutral(script) || IsNeutral(last.script) || script == last.script;

        if (face != last.face || !sameScript) runs.push_back({start, start, face});
        runs.back().end = next;
        if (!IsNeutral(script)) runs.back().script = script;
    }
    return runs;
}

Kind KindAt(std::string_view text, std::size_t position) {
    const char32_t character = Utf8::Next(text, position);
    // Tested first, because a line feed would also pass as a space. A no-break space is not
    // whitespace to ICU and counts as ink.
    if (character == '\n') return Kind::NewLine;
    return character < ' ' || u_isWhitespace(UChar32(character)) ? Kind::Space : Kind::Ink;
}

/// Appends the clusters of one run after another.
class Shaper {
public:
    Shaper(std::string_view text, ShapedText& result)
        : _text(text), _result(result), _lineStarts(TextBreaks::Lines(text, Font::Language())) {}

    void Append(const Run& run) {
        ShapeIntoBuffer(run);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(_buffer.get(), &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(_buffer.get(), nullptr);
        for (unsigned i = 0; i < count; ++i) {
            // Glyphs with the same cluster value belong together. Left-to-right shaping keeps the
            // values in order, so comparing neighbours is enough.
            if (i == 0 || infos[i].cluster != infos[i - 1].cluster) StartCluster(infos[i].cluster);
            AddGlyph(*run.face, infos[i].codepoint, positions[i]);
        }
    }

private:
    void ShapeIntoBuffer(const Run& run) {
        // Without ligatures a caret can stand between any two letters.
        static constexpr hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, unsigned(-1)};
        hb_buffer_t* buffer = _buffer.get();
        // Clearing also resets direction, script and language, so they are set again for every
        // run.
        hb_buffer_clear_contents(buffer);
        // The whole text is passed with the run's range. Cluster values are then byte offsets into
        // the text, and HarfBuzz sees the characters on both sides of the run.
        hb_buffer_add_utf8(buffer, _text.data(), int(_text.size()), run.begin, int(run.end - run.begin));
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, run.script);
        hb_buffer_set_language(buffer, hb_language_from_string(Font::Language().c_str(), -1));
        hb_shape(run.face->ShapingFont(), buffer, &noLigatures, 1);
    }

    void StartCluster(std::uint32_t byteOffset) {
        _result.clusters.push_back({.byteOffset = byteOffset,
                                    .firstGlyph = std::uint32_t(_result.glyphs.size()),
                                    .kind = KindAt(_text, byteOffset),
                                    .mayStartLine = _lineStarts[byteOffset]});
    }

    void AddGlyph(FontFace& face, std::uint32_t id, const hb_glyph_position_t& position) {
        ShapedText::Cluster& cluster = _result.clusters.back();
        // A space or control character that the face lacks takes no room and doesn't count as
        // missing.
        if (id == 0 && cluster.kind != Kind::Ink) return;
        if (cluster.kind == Kind::NewLine) return;

        const float em = face.UnitsPerEm();
        if (cluster.kind == Kind::Ink) {
            // The advance so far is the pen within the cluster: after 0.5 em, an offset of 50 in
            // 1000 units puts the glyph at 0.55.
            _result.glyphs.push_back({&face, id, {cluster.advance + position.x_offset / em, position.y_offset / em}});
            _result.missingGlyphs += id == 0;
            ++cluster.glyphCount;
        }
        // Spaces reach this line too: they take up width but leave no glyph.
        cluster.advance += position.x_advance / em;
    }

    std::string_view _text;
    ShapedText& _result;
    // Indexed by byte offset, like the cluster values.
    std::vector<bool> _lineStarts;
    std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> _buffer{hb_buffer_create(), &hb_buffer_destroy};
};

}  // namespace

ShapedText ShapedText::Shape(std::string_view text, const Font& font) {
    ShapedText result;
    result.byteCount = std::uint32_t(text.size());
    if (text.empty()) return result;

    Shaper shaper(text, result);
    for (const Run& run : SplitIntoRuns(text, font)) shaper.Append(run);
    return result;
}

}  // namespace Engine
