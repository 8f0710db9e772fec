/*
 * Decodes UTF-8 through ICU and steps over whole characters with the flags from TextBreaks. Length
 * and Prefix advance through Next, while the two character steps compute the flags of the entire
 * text on each call.
 */
#include "engine/text/Utf8.h"

#include <unicode/utf8.h>

#include <cstdint>

#include "engine/text/TextBreaks.h"

namespace Engine::Utf8 {

char32_t Next(std::string_view text, std::size_t& position) {
    UChar32 character = 0;
    // `position` must be below the text's size. Even a damaged sequence moves it on by at least
    // one byte, so loops over Next end.
    U8_NEXT_OR_FFFD(reinterpret_cast<const std::uint8_t*>(text.data()), position, text.size(), character);
    return char32_t(character);
}

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t position = 0; position < text.size(); ++count) Next(text, position);
    return count;
}

std::string_view Prefix(std::string_view text, std::size_t count) {
    std::size_t position = 0;
    for (; count > 0 && position < text.size(); --count) Next(text, position);
    return text.substr(0, position);
}

std::size_t NextCharacter(std::string_view text, std::size_t position) {
    const auto starts = TextBreaks::Characters(text);
    // The flag at the end of the text is set, so the index stays in range. From 0, "e" with a
    // two-byte combining mark leads to 3.
    while (position < text.size() && !starts[++position]) {
    }
    return position;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t position) {
    const auto starts = TextBreaks::Characters(text);
    while (position > 0 && !starts[--position]) {
    }
    return position;
}

}  // namespace Engine::Utf8
