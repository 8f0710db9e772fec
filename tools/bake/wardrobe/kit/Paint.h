#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bake/wardrobe/kit/Curves.h"

namespace Bake::Wardrobe {

/// The colour of "#RRGGBB".
std::optional<Color> ParseHex(std::string_view text);
/// The colour of 0xRRGGBB.
constexpr Color Rgb(unsigned code) {
    return {float(code >> 16 & 255) / 255, float(code >> 8 & 255) / 255, float(code & 255) / 255, 1};
}
/// "#RRGGBB", for SVG.
std::string Hex(Color color);

/// The colour in a fold: darker, richer and a little toward plum. `amount` runs from 0 to 1.
Color Shade(Color color, float amount);
/// The colour on the way to white.
Color Lighten(Color color, float amount);

}  // namespace Bake::Wardrobe
