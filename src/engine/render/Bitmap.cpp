#include "engine/render/Bitmap.h"

#include <algorithm>

namespace Engine {

Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(static_cast<size_t>(_width) * _height, fill) {}

bool Bitmap::IsOpaque() const {
    return std::all_of(_pixels.begin(), _pixels.end(), [](Pixel pixel) { return pixel.a == 255; });
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    const int left = std::max(x, 0), right = std::min(x + source._width, _width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source._height, _height); ++row) {
        std::copy_n(&source.At(left - x, row - y), right - left, &At(left, row));
    }
}

Bitmap Bitmap::Cropped(int x, int y, int width, int height) const {
    Bitmap part(width, height);
    part.Paste(*this, -x, -y);
    return part;
}

Bitmap Bitmap::Halved() const {
    Bitmap half((_width + 1) / 2, (_height + 1) / 2);
    for (int y = 0; y < half._height; ++y) {
        for (int x = 0; x < half._width; ++x) {
            glm::ivec4 sum(0);
            for (int corner = 0; corner < 4; ++corner) {
                const Pixel p = At(std::min(2 * x + corner % 2, _width - 1), std::min(2 * y + corner / 2, _height - 1));
                sum += glm::ivec4(p.r, p.g, p.b, 1) * static_cast<int>(p.a);
            }
            if (sum.a == 0) continue;
            const auto mean = [&](int channel) { return static_cast<uint8_t>((channel + sum.a / 2) / sum.a); };
            half.At(x, y) = {mean(sum.r), mean(sum.g), mean(sum.b), static_cast<uint8_t>((sum.a + 2) / 4)};
        }
    }
    return half;
}

void Bitmap::FlipRows() {
    if (Empty()) return;
    for (int y = 0; y < _height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + _width, &At(0, _height - 1 - y));
}

}  // namespace Engine
