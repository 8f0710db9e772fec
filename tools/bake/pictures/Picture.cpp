#include "bake/pictures/Picture.h"

#include <spng.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Bake {

namespace {

using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

void Check(int error) {
    if (error) throw std::runtime_error(std::string("PNG: ") + spng_strerror(error));
}

/// Gives the pixel the mean colour of its neighbours that have one. False when none has.
bool TakeNeighboursColour(Picture& picture, const std::vector<bool>& coloured, int x, int y) {
    int sum[3] = {}, count = 0;
    for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, picture.height - 1); ny++) {
        for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, picture.width - 1); nx++) {
            if (!coloured[size_t(ny) * picture.width + nx]) continue;
            for (int c = 0; c < 3; c++) sum[c] += picture.At(nx, ny)[c];
            count++;
        }
    }
    for (int c = 0; c < 3 && count > 0; c++) picture.At(x, y)[c] = uint8_t(sum[c] / count);
    return count > 0;
}

}  // namespace

void Picture::Paste(const Picture& other, int x, int y, int margin) {
    for (int row = std::max(-margin, -y); row < std::min(other.height + margin, height - y); row++) {
        for (int column = std::max(-margin, -x); column < std::min(other.width + margin, width - x); column++) {
            const uint8_t* from =
                other.At(std::clamp(column, 0, other.width - 1), std::clamp(row, 0, other.height - 1));
            std::memcpy(At(x + column, y + row), from, 4);
        }
    }
}

void Picture::Bleed(int distance) {
    std::vector<bool> coloured(pixels.size() / 4);
    for (size_t i = 0; i < coloured.size(); i++) coloured[i] = pixels[i * 4 + 3] > 0;
    for (int pass = 0; pass < distance; pass++) {
        std::vector<bool> next = coloured;
        for (size_t i = 0; i < coloured.size(); i++)
            if (!coloured[i]) next[i] = TakeNeighboursColour(*this, coloured, int(i % width), int(i / width));
        coloured = std::move(next);
    }
}

std::string Picture::EncodePng() const {
    const PngContext context(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_ihdr header = {uint32_t(width), uint32_t(height), 8, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    Check(spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1));
    Check(spng_set_option(context.get(), SPNG_IMG_COMPRESSION_LEVEL, 4));
    Check(spng_set_option(context.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_SUB | SPNG_FILTER_CHOICE_UP));
    Check(spng_set_ihdr(context.get(), &header));
    Check(spng_encode_image(context.get(), pixels.data(), pixels.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE));
    size_t size = 0;
    int error = 0;
    const std::unique_ptr<void, decltype(&std::free)> bytes(spng_get_png_buffer(context.get(), &size, &error),
                                                            std::free);
    Check(error);
    return {static_cast<const char*>(bytes.get()), size};
}

Picture Picture::DecodePng(std::string_view bytes) {
    const PngContext context(spng_ctx_new(0), spng_ctx_free);
    spng_ihdr header;
    Check(spng_set_image_limits(context.get(), 8192, 8192));
    Check(spng_set_png_buffer(context.get(), bytes.data(), bytes.size()));
    Check(spng_get_ihdr(context.get(), &header));
    Picture picture(int(header.width), int(header.height));
    Check(spng_decode_image(context.get(), picture.pixels.data(), picture.pixels.size(), SPNG_FMT_RGBA8,
                            SPNG_DECODE_TRNS));
    return picture;
}

}  // namespace Bake
