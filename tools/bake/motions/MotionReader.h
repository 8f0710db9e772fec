#pragma once

#include <string>
#include <vector>

#include "bake/motions/Motion.h"

namespace Bake::Motions {

/// Reads one gender's motions from YAML; the `arms` and `poses` of `sharedText` serve where it has none of that name.
/// Throws `std::runtime_error` with the line of an unknown key or name, or of keys out of order.
std::vector<Motion> ReadMotions(const std::string& text, const std::string& sharedText);

}  // namespace Bake::Motions
