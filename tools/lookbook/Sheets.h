#pragma once

#include <filesystem>
#include <string>

namespace Lookbook {

/// `corvane-lookbook DIR`: for each gender, the doll from all sides, every item worn, two dozen random outfits and
/// eight frames of every motion, from what is baked in `build`. Only sheets whose names contain `only` are written.
/// Throws when a file cannot be read or written.
void WriteSheets(const std::filesystem::path& build, const std::filesystem::path& folder, const std::string& only);

}  // namespace Lookbook
