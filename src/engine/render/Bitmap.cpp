/*
 * Keeps pixels row by row in one vector and makes new pictures from them. Cropping is a paste into
 * a fresh picture, and reducing works out area weights for each axis and hands them to the general
 * resampler. Halving has integer arithmetic of its own that weights colours by alpha. Pasting and
 * flipping change the picture in place.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <vector>

namespace Engine {

// Negative sides become 0. The count is multiplied as size_t, so that large sides do not overflow
// int.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(static_cast<size_t>(_width) * _height, fill) {}

bool Bitmap::IsOpaque() const {
    return std::all_of(_pixels.begin(), _pixels.end(), [](Pixel pixel) { return pixel.a == 255; });
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    // The overlap, in columns of this picture: a source 4 wide at x = -1 covers columns 0 to 2,
    // copied from its columns 1 to 3.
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

namespace {

/// For each pixel of a side `to` long, the part of a side `from` long that its area covers, parts of pixels in part.
std::vector<Bitmap::Footprint> AreaFootprints(int from, int to) {
    std::vector<Bitmap::Footprint> footprints(to);
    const double step = double(from) / to;
    for (int i = 0; i < to; ++i) {
        // From 5 to 2 the step is 2.5: pixel 0 weighs 0.4, 0.4, 0.2 from 0 on, and pixel 1 weighs
        // 0.2, 0.4, 0.4 from 2 on. The cap keeps rounding from reaching past the last source
        // pixel.
        const double start = i * step, end = std::min((i + 1) * step, double(from));
        auto& [first, weights] = footprints[i];
        first = int(start);
        for (int p = first; p < end; ++p)
            weights.push_back(float((std::min(end, p + 1.0) - std::max(start, double(p))) / step));
    }
    return footprints;
}

}  // namespace

Bitmap Bitmap::Resampled(std::span<const Footprint> across, std::span<const Footprint> down) const {
    const int width = static_cast<int>(across.size()), height = static_cast<int>(down.size());
    std::vector<Vec4> sums(width);
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), Vec4(0));
        const auto& [top, rowWeights] = down[y];
        for (size_t r = 0; r < rowWeights.size(); ++r) {
            const Pixel* row = &At(0, top + static_cast<int>(r));
            for (int x = 0; x < width; ++x) {
                const auto& [left, weights] = across[x];
                Vec4 sum(0);
                for (size_t i = 0; i < weights.size(); ++i) {
                    const Pixel p = row[left + i];
                    sum += Vec4(p.r, p.g, p.b, p.a) * weights[i];
                }
                sums[x] += sum * rowWeights[r];
            }
        }
        for (int x = 0; x < width; ++x) {
            // Conversion to bytes truncates and is undefined out of range, hence the rounding and
            // clamping first.
            const glm::u8vec4 bytes(glm::clamp(glm::round(sums[x]), Vec4(0), Vec4(255)));
            result.At(x, y) = {bytes.r, bytes.g, bytes.b, bytes.a};
        }
    }
    return result;
}

Bitmap Bitmap::Reduced(glm::ivec2 size) const {
    return Resampled(AreaFootprints(_width, size.x), AreaFootprints(_height, size.y));
}

Bitmap Bitmap::Halved() const {
    Bitmap half((_width + 1) / 2, (_height + 1) / 2);
    for (int y = 0; y < half._height; ++y) {
        for (int x = 0; x < half._width; ++x) {
            glm::ivec4 sum(0);
            for (int corner = 0; corner < 4; ++corner) {
                // An odd side repeats its last column or row: 5 columns make 3, the last from
                // column 4 alone.
                const Pixel p = At(std::min(2 * x + corner % 2, _width - 1), std::min(2 * y + corner / 2, _height - 1));
                // Colour counts by its alpha, so clear pixels do not darken edges: one red pixel
                // at alpha 255 among three clear ones gives the same red at alpha 64.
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
