#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Where a UTF-8 text may be cut: one flag for every byte offset, the end included.
namespace Engine::TextBreaks {

/// Where a character begins, counting a letter with its marks as one.
std::vector<bool> Characters(std::string_view text);
/// Where a new line may begin in `language`. Thai is cut between words, Korean at spaces.
std::vector<bool> Lines(std::string_view text, const std::string& language);

}  // namespace Engine::TextBreaks
