#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace Engine {

/// A colour with eight bits a channel.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
    static Pixel From(const Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
    Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    static uint8_t Byte(float channel) {
        return channel > 0 ? static_cast<uint8_t>(std::lround(Clamp01(channel) * 255)) : 0;
    }
};

/// A picture in memory, with straight alpha. Rows run from the top down, as in picture files.
class Bitmap {
public:
    /// The pixels of a row or column that one pixel of a resampled picture takes in: from `first` on, each at its
    /// weight, the weights adding up to 1.
    struct Footprint {
        int first = 0;
        std::vector<float> weights;
    };

    /// No file is decoded to more than this, whatever its header claims.
    static constexpr int MaxSide = 8192;
    static constexpr int64_t MaxPixels = 32 << 20;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads the bytes of a PNG or JPEG file; nothing when they are damaged or too large. A photograph is turned
    /// upright, and reduced if that brings it within the limits.
    static std::optional<Bitmap> Decode(std::string_view file);
    /// The size that `Decode` would give, from the header alone: damage further in is found by `Decode`.
    static std::optional<glm::ivec2> Measure(std::string_view file);
    /// The bytes of a PNG file; empty for an empty picture.
    std::string EncodePng() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _pixels.empty(); }
    bool IsOpaque() const;
    Pixel& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    /// Copies `source` in with its top-left corner at (x, y); what falls outside is cut off.
    void Paste(const Bitmap& source, int x, int y);
    /// A part of the picture; transparent where it reaches outside.
    Bitmap Cropped(int x, int y, int width, int height) const;
    /// A picture of as many columns and rows as there are footprints, each pixel the weighted sum of those that its
    /// footprints across and down take in. A row at a time, so that nothing as large as this is made on the way.
    Bitmap Resampled(std::span<const Footprint> across, std::span<const Footprint> down) const;
    /// Each pixel the mean of the pixels that its area covers, parts of pixels in part.
    Bitmap Reduced(glm::ivec2 size) const;
    /// Half the width and height, each pixel the mean of four.
    Bitmap Halved() const;
    void FlipRows();

private:
    int _width = 0, _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace Engine
