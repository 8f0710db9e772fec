/*
 * Turns the boundaries that ICU finds in a UTF-8 text into flags, one per byte offset. Characters
 * and Lines both fetch an iterator from a shared cache and aim it at their text; Lines then takes
 * back the breaks inside Korean words. The cache has no lock and its iterators are re-aimed on
 * each call, so calls must not overlap between threads.
 */
#include "engine/text/TextBreaks.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>

#include <map>
#include <memory>

#include "engine/text/Utf8.h"

namespace Engine::TextBreaks {
namespace {

struct CloseIterator {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

UBreakIterator* IteratorFor(UBreakIteratorType type, const std::string& locale) {
    static std::map<std::pair<UBreakIteratorType, std::string>, std::unique_ptr<UBreakIterator, CloseIterator>> opened;
    // A failed open leaves null in the map, so the next call for the same pair tries again.
    auto& iterator = opened[{type, locale}];
    UErrorCode status = U_ZERO_ERROR;
    if (!iterator) iterator.reset(ubrk_open(type, locale.c_str(), nullptr, 0, &status));
    return iterator.get();
}

std::vector<bool> Boundaries(UBreakIterator* iterator, std::string_view text) {
    std::vector<bool> flags(text.size() + 1);
    // There is one flag more than there are bytes, so even an empty text has an element to mark.
    flags.front() = flags.back() = true;
    if (!iterator || text.empty()) return flags;

    UErrorCode status = U_ZERO_ERROR;
    UText source = UTEXT_INITIALIZER;
    utext_openUTF8(&source, text.data(), int64_t(text.size()), &status);
    ubrk_setUText(iterator, &source, &status);
    if (U_SUCCESS(status)) {
        // ICU reports positions in the native units of the UText, which are bytes for UTF-8, so
        // they index the flags directly.
        for (int at = ubrk_first(iterator); at != UBRK_DONE; at = ubrk_next(iterator)) flags[at] = true;
    }
    utext_close(&source);
    return flags;
}

bool IsHangul(char32_t character) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(UChar32(character), &status) == USCRIPT_HANGUL;
}

void KeepKoreanWordsWhole(std::string_view text, std::vector<bool>& flags) {
    char32_t previous = ' ';
    for (std::size_t next = 0; next < text.size();) {
        const std::size_t start = next;
        const char32_t current = Utf8::Next(text, next);
        const bool insideWord = u_isalnum(UChar32(previous)) && u_isalnum(UChar32(current));
        // In "한국어 책" this clears offsets 3 and 6, while 10, after the space, stays a break.
        if (insideWord && (IsHangul(previous) || IsHangul(current))) flags[start] = false;
        previous = current;
    }
}

}  // namespace

std::vector<bool> Characters(std::string_view text) {
    return Boundaries(IteratorFor(UBRK_CHARACTER, ""), text);
}

std::vector<bool> Lines(std::string_view text, const std::string& language) {
    auto flags = Boundaries(IteratorFor(UBRK_LINE, language + "@lb=strict"), text);
    KeepKoreanWordsWhole(text, flags);
    return flags;
}

}  // namespace Engine::TextBreaks
