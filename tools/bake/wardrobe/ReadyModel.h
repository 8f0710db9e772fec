#pragma once

#include <string>

#include "bake/wardrobe/Doll.h"

namespace Bake::Wardrobe {

/// Counts the triangles of a binary glTF file that takes a recipe's place. Fails at `recipe` when the file is
/// unreadable or has a joint that is neither a bone of `doll` nor hung below one.
int CheckReadyModel(const std::string& bytes, const Doll& doll, const Recipe& recipe);

}  // namespace Bake::Wardrobe
