// Bitmap's reading and writing of PNG and JPEG files.
#include <spng.h>
#include <turbojpeg.h>
#include <zlib.h>

#include <memory>
#include <optional>

#include "engine/render/Bitmap.h"

namespace Engine {
namespace {

using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;
using JpegContext = std::unique_ptr<void, decltype(&tjDestroy)>;

/// Baked PNG files' side chunks are tiny; this only keeps a hostile one from unpacking without end.
constexpr size_t MaxChunkBytes = 8 << 20;
/// A progressive photograph is held whole while it is read, even when it is reduced.
constexpr int64_t MaxPhotographPixels = 128 << 20;

bool IsWithinLimits(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= Bitmap::MaxSide && height <= Bitmap::MaxSide &&
           width * height <= Bitmap::MaxPixels;
}

bool IsJpeg(std::string_view file) {
    return file.starts_with("\xFF\xD8");
}

const unsigned char* Bytes(std::string_view file) {
    return reinterpret_cast<const unsigned char*>(file.data());
}

uint32_t BigEndian(std::string_view bytes) {
    const unsigned char* at = Bytes(bytes);
    return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | at[3];
}

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1A\n";

/// Checks the chunk at the start of `rest`, and moves past it; its type and data, or nothing where it is cut short or
/// does not match its checksum.
std::optional<std::string_view> NextChunk(std::string_view& rest) {
    if (rest.size() < 12) return std::nullopt;
    const uint32_t length = BigEndian(rest);
    if (length > rest.size() - 12) return std::nullopt;
    const std::string_view typeAndData = rest.substr(4, 4 + size_t{length});
    const auto sum = crc32(0, Bytes(typeAndData), static_cast<uInt>(typeAndData.size()));
    if (sum != BigEndian(rest.substr(8 + length))) return std::nullopt;
    rest.remove_prefix(12 + size_t{length});
    return typeAndData;
}

/// The header is the first chunk, whole. The decoder takes a damaged header for whole.
bool HasWholePngHeader(std::string_view file) {
    if (!file.starts_with(PngSignature)) return false;
    std::string_view rest = file.substr(PngSignature.size());
    const auto header = NextChunk(rest);
    return header && header->starts_with("IHDR");
}

/// Every chunk up to IEND is there and matches its checksum. The decoder checks some of them only, and takes a
/// damaged side chunk for whole.
bool IsWholePng(std::string_view file) {
    if (!file.starts_with(PngSignature)) return false;
    for (std::string_view rest = file.substr(PngSignature.size());;) {
        const auto chunk = NextChunk(rest);
        if (!chunk) return false;
        if (chunk->starts_with("IEND")) return true;
    }
}

/// `whole` checks every chunk; otherwise the header alone is read.
std::optional<glm::ivec2> OpenPng(spng_ctx* png, std::string_view file, bool whole) {
    spng_ihdr header{};
    if (!png || !(whole ? IsWholePng(file) : HasWholePngHeader(file)) ||
        spng_set_chunk_limits(png, MaxChunkBytes, MaxChunkBytes) ||
        spng_set_png_buffer(png, file.data(), file.size()) || spng_get_ihdr(png, &header) ||
        !IsWithinLimits(header.width, header.height)) {
        return std::nullopt;
    }
    return glm::ivec2(header.width, header.height);
}

std::optional<Bitmap> DecodePng(std::string_view file) {
    const PngContext png(spng_ctx_new(0), spng_ctx_free);
    const auto size = OpenPng(png.get(), file, true);
    if (!size) return std::nullopt;
    Bitmap bitmap(size->x, size->y);
    const auto pixels = bitmap.Pixels();
    if (spng_decode_image(png.get(), pixels.data(), pixels.size_bytes(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS)) {
        return std::nullopt;
    }
    return bitmap;
}

/// The size to decode at, before the picture is turned upright.
std::optional<glm::ivec2> OpenJpeg(tjhandle jpeg, std::string_view file) {
    int width = 0, height = 0, sampling = 0, colors = 0;
    if (!jpeg || tjDecompressHeader3(jpeg, Bytes(file), file.size(), &width, &height, &sampling, &colors) ||
        int64_t{width} * height > MaxPhotographPixels) {
        return std::nullopt;
    }
    for (const int divisor : {1, 2, 4}) {
        const glm::ivec2 size = (glm::ivec2(width, height) + divisor - 1) / divisor;
        if (IsWithinLimits(size.x, size.y)) return size;
    }
    return std::nullopt;
}

/// How the camera was held: the Exif orientation, from 1 (upright) to 8.
int OrientationOf(std::string_view jpeg) {
    constexpr std::string_view Signature("Exif\0\0", 6);
    constexpr size_t OrientationTag = 0x0112, EntryBytes = 12;
    const size_t found = jpeg.substr(0, 256).find(Signature);
    if (found == std::string_view::npos) return 1;
    const std::string_view exif = jpeg.substr(found + Signature.size());
    const auto number = [&](size_t at, size_t bytes) {
        size_t value = 0;
        if (at + bytes > exif.size()) return value;
        for (size_t i = 0; i < bytes; ++i) value = value << 8 | Bytes(exif)[at + (exif[0] == 'I' ? bytes - 1 - i : i)];
        return value;
    };
    const size_t directory = number(4, 4);
    for (size_t i = 0; i < number(directory, 2); ++i) {
        const size_t entry = directory + 2 + i * EntryBytes;
        const size_t value = number(entry + 8, 2);
        if (number(entry, 2) == OrientationTag && value >= 1 && value <= 8) return static_cast<int>(value);
    }
    return 1;
}

bool IsSideways(int orientation) {
    return orientation >= 5;
}

Bitmap Upright(Bitmap stored, int orientation) {
    if (orientation == 1) return stored;
    const bool sideways = IsSideways(orientation);
    const bool mirrorX = orientation % 4 >= 2, mirrorY = (orientation - 1) % 4 >= 2;
    Bitmap upright(sideways ? stored.Height() : stored.Width(), sideways ? stored.Width() : stored.Height());
    for (int y = 0; y < upright.Height(); ++y) {
        for (int x = 0; x < upright.Width(); ++x) {
            const int u = mirrorX ? upright.Width() - 1 - x : x, v = mirrorY ? upright.Height() - 1 - y : y;
            upright.At(x, y) = sideways ? stored.At(v, u) : stored.At(u, v);
        }
    }
    return upright;
}

std::optional<Bitmap> DecodeJpeg(std::string_view file) {
    const JpegContext jpeg(tjInitDecompress(), tjDestroy);
    const auto size = OpenJpeg(jpeg.get(), file);
    if (!size) return std::nullopt;
    Bitmap bitmap(size->x, size->y);
    if (tjDecompress2(jpeg.get(), Bytes(file), file.size(), reinterpret_cast<unsigned char*>(bitmap.Pixels().data()),
                      size->x, 0, size->y, TJPF_RGBA, TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS)) {
        return std::nullopt;
    }
    return Upright(std::move(bitmap), OrientationOf(file));
}

int AppendTo(spng_ctx*, void* file, void* bytes, size_t count) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
    return 0;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view file) {
    return IsJpeg(file) ? DecodeJpeg(file) : DecodePng(file);
}

std::optional<glm::ivec2> Bitmap::Measure(std::string_view file) {
    if (!IsJpeg(file)) return OpenPng(PngContext(spng_ctx_new(0), spng_ctx_free).get(), file, false);
    auto size = OpenJpeg(JpegContext(tjInitDecompress(), tjDestroy).get(), file);
    if (size && IsSideways(OrientationOf(file))) std::swap(size->x, size->y);
    return size;
}

std::string Bitmap::EncodePng() const {
    const PngContext png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    if (Empty() || !png) return {};
    spng_ihdr header{};
    header.width = _width;
    header.height = _height;
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    // The player waits for a capture, so one cheap filter and the quickest compression.
    spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, 1);
    spng_set_option(png.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP);
    std::string file;
    if (spng_set_png_stream(png.get(), AppendTo, &file) || spng_set_ihdr(png.get(), &header) ||
        spng_encode_image(png.get(), _pixels.data(), Pixels().size_bytes(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE)) {
        return {};
    }
    return file;
}

}  // namespace Engine
