/*
 * Converts colours to and from hex text and mixes darker and lighter tones.
 */
#include "bake/wardrobe/kit/Paint.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/render/Bitmap.h"

namespace Bake::Wardrobe {

std::optional<Color> ParseHex(std::string_view text) {
    unsigned code = 0;
    const char* end = text.data() + text.size();
    // Parsing must consume all six digits; a stray character stops it before `end`, and no colour
    // results.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, code, 16).ptr != end) return {};
    return Rgb(code);
}

std::string Hex(Color color) {
    const Engine::Pixel pixel = Engine::Pixel::From(color);
    return fmt::format("#{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b);
}

Color Shade(Color color, float amount) {
    // Squaring lowers weak channels more than strong ones: 0.5 ends at 0.375 while 1 stays 1.
    Color rich = Engine::Lerp(color, color * color, 0.5f);
    return Engine::Lerp(color, rich * Color{0.62f, 0.52f, 0.64f, 1}, amount);
}

Color Lighten(Color color, float amount) {
    return Engine::Lerp(color, Color::White(), amount);
}

}  // namespace Bake::Wardrobe
