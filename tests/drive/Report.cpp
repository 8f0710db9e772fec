/*
 * Gives scripts two views of the game: Condition turns words into a test that can be repeated, and
 * DumpState writes a snapshot into an answer. Both read the screen through GameView and the widget
 * probe, and the past through a recording that the caller owns. A condition on an event keeps a
 * reference to that recording, which must therefore outlive it.
 */
#include "tests/drive/Report.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/Font.h"
#include "engine/text/TextBreaks.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/graphics/Text.h"
#include "tests/drive/GameView.h"
#include "tests/drive/RunningGame.h"
#include "tests/drive/Target.h"
#include "tests/support/WidgetProbe.h"

namespace Drive {

using namespace Engine;

namespace {

template <class T>
Value ListOf(const std::vector<T>& items) {
    return Value::List({items.begin(), items.end()});
}

// An absent value becomes an empty Value, so its key still appears in the answer.
template <class T>
Value OrNull(const std::optional<T>& value) {
    return value ? Value(*value) : Value();
}

/// Chinese, Japanese and Thai may end a line after any syllable that the break rules allow; the others end it at a
/// space or after a hyphen or a slash.
bool BreaksBetweenWords(const std::string& language) {
    // Compares prefixes, so a regional form such as "zh-TW" is covered too.
    return !language.starts_with("ja") && !language.starts_with("zh") && !language.starts_with("th");
}

// Combining marks belong to the word although some, such as the Hindi virama, are not alphabetic.
// Without them a split beside such a mark would pass unnoticed.
bool IsInsideWord(char32_t character) {
    return u_hasBinaryProperty(UChar32(character), UCHAR_ALPHABETIC) || u_isdigit(UChar32(character)) ||
           (U_GET_GC_MASK(UChar32(character)) & U_GC_M_MASK) != 0;
}

/// Whether a line of the text begins in the middle of a word: where the rules of the language allow no break, or
/// between two letters in a language that breaks between words.
bool SplitsWord(Text& text) {
    const TextLayout& layout = text.Layout();
    const std::string& shown = text.GetText();
    const std::vector<bool> mayBreak = TextBreaks::Lines(shown, Font::Language());
    const bool betweenWords = BreaksBetweenWords(Font::Language());
    for (size_t i = 1; i < layout.caretStops.size(); ++i) {
        const TextLayout::CaretStop &before = layout.caretStops[i - 1], &stop = layout.caretStops[i];
        // Two neighbouring caret stops lie on different lines when their heights differ by at
        // least half the layout's size. A stop at the end of the text has no character after it
        // and cannot split anything.
        if (std::abs(stop.position.y - before.position.y) < layout.size / 2 || stop.byteOffset >= shown.size())
            continue;
        size_t at = before.byteOffset, next = stop.byteOffset;
        const char32_t last = Utf8::Next(shown, at), first = Utf8::Next(shown, next);
        // A line feed is a break that the text itself asks for.
        if (last == '\n') continue;
        // Both tests are needed, as Unicode's rules permit a break between two Korean syllables,
        // though Korean is treated here as breaking between words. "Pl" and "ay" on two lines
        // count as split; "well-" and "known" do not, as the hyphen is no part of a word.
        if (!mayBreak[stop.byteOffset] || (betweenWords && IsInsideWord(last) && IsInsideWord(first))) return true;
    }
    return false;
}

Value ShownTexts() {
    Value texts = Value::List();
    for (const WidgetProbe::ShownText& shown : WidgetProbe::Texts()) {
        Value& text = texts.Add(Value::Map());
        text.Set("text", shown.text);
        // A split word is reported as clipped as well, so the flag can be true for a text that
        // fits its box.
        text.Set("clipped", shown.clipped || SplitsWord(*shown.node->Get<Text>()));
        text.Set("missingGlyphs", shown.missingGlyphs);
    }
    return texts;
}

Value LiveObjects() {
    Value live = Value::Map();
    live.Set("textures", Texture::Live());
    live.Set("renderTargets", RenderTarget::Live());
    live.Set("nodes", Node::Live());
    return live;
}

Value LiveTargets() {
    Value targets = Value::List();
    // A widget with several handlers is listed under its first one. A script may still name the
    // others, since Target compares them all.
    for (const WidgetProbe::Target& target : WidgetProbe::Targets())
        if (!target.handlers.empty()) targets.Add(target.handlers.front());
    return targets;
}

Value CallsOf(const Testing::Recording& recording) {
    Value calls = Value::List();
    for (const Testing::Call& recorded : recording.calls) {
        Value& call = calls.Add(Value::Map());
        call.Set("service", recorded.service);
        // The details stand beside "service" in the same map, not in a nested one.
        for (const auto& [key, detail] : recorded.details) call.Set(key, detail);
    }
    return calls;
}

// The returned test outlives this call, so it holds the name by value. The events are held by
// reference instead, so that those recorded later are seen.
std::function<bool()> TestOf(const std::string& kind, const std::string& name, const Testing::Recording& recording) {
    // The name may match while a fade still covers the new scene, so the change must be over too.
    if (kind == "scene") return [name] { return GameView::Scene() == name && !GameView::IsChangingScene(); };
    // An unknown page equals no name: the test is false while the pager moves, and "not page"
    // holds then.
    if (kind == "page") return [name] { return GameView::Page() == name; };
    // The target is parsed now, so a malformed one fails when the condition is read and not at its
    // first test.
    if (kind == "target") return [target = Target(name)] { return target.Locate().has_value(); };
    if (kind == "text") return [name] { return GameView::ShowsText(name); };
    if (kind == "event")
        return [name, &events = recording.events] { return std::count(events.begin(), events.end(), name) > 0; };
    // What remains below is the test for "popup", so any other word has to be refused first.
    if (kind != "popup") throw Failure("'" + kind + "' is no condition");
    return [name] {
        const std::vector<std::string> popUps = GameView::PopUps();
        // Only the top pop-up counts; one that lies beneath another does not satisfy the test.
        return !popUps.empty() && popUps.front() == name;
    };
}

}  // namespace

Condition::Condition(Words words, const Testing::Recording& recording) : _negated(words.Skip("not")) {
    const std::string kind = words.Next("a condition");
    // "not popup AgePop" arrives here without its "not", which the initialiser has taken. The name
    // is the whole rest of the line, so a text may contain spaces.
    _test = TestOf(kind, words.Rest("a name after " + kind), recording);
}

void DumpState(Value& answer, const Testing::Recording& recording) {
    const std::optional<GameView::Look> look = GameView::AvatarOnScreen();
    answer.Set("scene", GameView::Scene());
    answer.Set("page", OrNull(GameView::Page()));
    answer.Set("popups", ListOf(GameView::PopUps()));
    // Without an avatar, gender and skin are empty values, while "worn" is an empty list.
    answer.Set("gender", look ? Value(look->gender) : Value());
    answer.Set("skin", look ? Value(look->skin) : Value());
    answer.Set("worn", look ? ListOf(look->worn) : Value::List());
    answer.Set("texts", ShownTexts());
    answer.Set("targets", LiveTargets());
    answer.Set("events", ListOf(recording.events));
    answer.Set("calls", CallsOf(recording));
    answer.Set("live", LiveObjects());
}

}  // namespace Drive
