#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// Pixels of four bytes (sRGB red, green, blue, and straight alpha), the top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;

    Picture() = default;
    /// A transparent picture.
    Picture(int width, int height) : width(width), height(height), pixels(size_t(width) * height * 4) {}

    uint8_t* At(int x, int y) { return &pixels[(size_t(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &pixels[(size_t(y) * width + x) * 4]; }

    /// Copies `other` to (`x`, `y`) and repeats its outermost pixels `margin` times around it.
    void Paste(const Picture& other, int x, int y, int margin = 0);
    /// Gives transparent pixels the colour of visible ones nearby, so that filtering brings out no dark fringe.
    void Bleed(int distance = 4);

    std::string EncodePng() const;
    /// Throws when the bytes are no PNG file.
    static Picture DecodePng(std::string_view bytes);
};

}  // namespace Bake
