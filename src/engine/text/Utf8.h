#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Steps through UTF-8 text. Positions are byte offsets; a damaged sequence reads as U+FFFD.
namespace Engine::Utf8 {

/// The code point at `position`, which moves past it.
char32_t Next(std::string_view text, std::size_t& position);
/// The number of code points.
std::size_t Length(std::string_view text);
/// The first `count` code points.
std::string_view Prefix(std::string_view text, std::size_t count);

/// The start of the next character as a reader sees it: a letter with its marks counts as one.
std::size_t NextCharacter(std::string_view text, std::size_t position);
std::size_t PreviousCharacter(std::string_view text, std::size_t position);

}  // namespace Engine::Utf8
