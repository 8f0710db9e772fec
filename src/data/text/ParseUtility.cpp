/*
 * Holds the text helpers behind table parsing: colours, booleans, trimming and replacement.
 * Failure is reported through an empty optional or a fallback value rather than an exception.
 */
#include "data/text/ParseUtility.h"

#include <algorithm>
#include <array>

namespace Lumo {

std::optional<Engine::Color> ParseUtility::TryParseColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    // Up to four digits means one per channel, otherwise two. Lengths such as 5 or 7 fit neither
    // form and are refused by the next check.
    const size_t width = text.size() <= 4 ? 1 : 2;
    if (text.size() != 3 * width && text.size() != 4 * width) return std::nullopt;

    std::array<float, 4> channels = {0, 0, 0, 1};
    for (size_t i = 0; i < text.size() / width; ++i) {
        const char* digits = text.data() + i * width;
        unsigned level = 0;
        // Both digits must be consumed, so "1g" is refused even though its first digit is valid.
        if (std::from_chars(digits, digits + width, level, 16).ptr != digits + width) return std::nullopt;
        // One digit is scaled by 15 and two by 255, so "f" and "ff" both give 1. "#f80" becomes 1,
        // 8/15 and 0, with alpha left at 1.
        channels[i] = static_cast<float>(level) / (width == 1 ? 15.0f : 255.0f);
    }
    return Engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

bool ParseUtility::IsTrue(std::string_view text) {
    return EqualsIgnoringCase(text, "true");
}

bool ParseUtility::EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Passing both ends makes texts of different length unequal. The characters are unsigned
    // because `std::tolower` does not accept negative values other than `EOF`.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view ParseUtility::Trim(std::string_view text, std::string_view characters) {
    // If nothing but trimmed characters is found, the search gives `npos`; the minimum then
    // removes the whole text, and the next line yields an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string ParseUtility::Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match, so inserted text is never replaced again.
    for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ParseUtility::WithLineBreaks(std::string_view text) {
    return Replace(text, "\\n", "\n");
}

bool ParsingExtensions::Parse(std::string_view text, bool fallback) {
    text = ParseUtility::Trim(text);
    // The fallback decides for unknown words: "yes" is true with a true fallback and false with a
    // false one.
    return ParseUtility::IsTrue(text) || (fallback && !ParseUtility::EqualsIgnoringCase(text, "false"));
}

}  // namespace Lumo
