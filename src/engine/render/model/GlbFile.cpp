/*
 * Reads binary glTF files from memory and hands out their accessors and images as plain vectors
 * and strings. The constructor checks the chunks before the parser sees them, then keeps the
 * parsed model. `ReadAccessor` and `ReadImage` both fetch their bytes through `BytesOfView`, which
 * checks the bounds, and draw on one budget of bytes through `Spend`. Failed checks go through
 * `Require`, which throws a `DataError`.
 */
#include "engine/render/model/GlbFile.h"

#include <tiny_gltf.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace Engine {
namespace {

constexpr size_t HeaderBytes = 12, ChunkHeaderBytes = 8;
constexpr size_t LargestFile = 64 << 20, LargestDescription = 4 << 20;
constexpr int DeepestNesting = 64;

// Copies, since the bytes may lie at an address that is not aligned for T.
template <class T>
T Load(const uint8_t* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Counts open brackets outside quoted text, without checking that they match: {"a":[1]} reaches 2.
// It stops as soon as the depth passes the limit.
bool IsShallow(std::span<const uint8_t> json) {
    int depth = 0;
    bool inText = false;
    for (size_t i = 0; i < json.size() && depth <= DeepestNesting; ++i) {
        if (json[i] == '"') inText = !inText;
        if (inText) {
            // Skips the character after a backslash, so an escaped quote does not end the text.
            i += json[i] == '\\';
        } else {
            depth += (json[i] == '[' || json[i] == '{') - (json[i] == ']' || json[i] == '}');
        }
    }
    return depth <= DeepestNesting;
}

/// The parser trusts the second chunk's length a little too far, and recurses as deep as the text nests.
void CheckChunks(std::span<const uint8_t> file) {
    // Ensures that the first chunk's header can be read, and that the size fits the `unsigned`
    // that the parser takes.
    GlbFile::Require(file.size() >= HeaderBytes + ChunkHeaderBytes && file.size() <= LargestFile, "wrong size");
    for (size_t at = HeaderBytes; at < file.size();) {
        GlbFile::Require(at + ChunkHeaderBytes <= file.size(), "it is cut short");
        const size_t length = Load<uint32_t>(&file[at]), start = at + ChunkHeaderBytes;
        GlbFile::Require(start + length <= file.size(), "it is cut short");
        // Only the first chunk holds the JSON description. If it is 100 bytes long, it fills 20 to
        // 119, and the next header is at 120.
        if (at == HeaderBytes) {
            GlbFile::Require(length <= LargestDescription && IsShallow(file.subspan(start, length)),
                             "it is too involved");
        }
        at = start + length;
    }
}

// Normalized integers are divided by the largest of their type: 255 as uint8_t gives 1. For
// int8_t, -128 / 127 falls just below -1 and is raised to it.
template <class T>
float Number(const uint8_t* bytes, bool normalized) {
    const auto value = static_cast<float>(Load<T>(bytes));
    return normalized ? std::max(value / static_cast<float>(std::numeric_limits<T>::max()), -1.f) : value;
}

float ReadComponent(const uint8_t* bytes, int type, bool normalized) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return Number<int8_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Number<uint8_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return Number<int16_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Number<uint16_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Number<uint32_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(bytes);
        // Types with a known size but no case here end as NaN, which `ReadAccessor` refuses as not
        // finite.
        default: return std::numeric_limits<float>::quiet_NaN();
    }
}

}  // namespace

GlbFile::GlbFile(std::span<const uint8_t> file) : _contents(std::make_unique<tinygltf::Model>()) {
    CheckChunks(file);
    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks({});  // A model may not name other files.
    // Accepts each image without decoding it; `ReadImage` returns the bytes as they are stored.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
    std::string error, warning;
    bool parsed = false;
    // What the parser throws becomes the same `DataError` as a failure that it reports.
    try {
        parsed = parser.LoadBinaryFromMemory(_contents.get(), &error, &warning, file.data(),
                                             static_cast<unsigned>(file.size()));
    } catch (const std::exception& exception) {
        error = exception.what();
    }
    Require(parsed, error.substr(0, error.find('\n')));
}

// Defined where `tinygltf::Model` is complete, which the unique_ptr needs to delete it.
GlbFile::~GlbFile() = default;

void GlbFile::Require(bool condition, std::string_view problem) {
    if (!condition) throw DataError("Bad glTF file: " + std::string(problem));
}

Value GlbFile::ParseExtras(const std::string& json) {
    return json.empty() ? Value() : Value::FromJson(json);
}

// The budget is for the whole life of the object, not for one call. Comparing first keeps it from
// going below zero.
void GlbFile::Spend(size_t bytes) {
    Require(bytes <= _bytesLeft, "it is too large");
    _bytesLeft -= bytes;
}

std::span<const uint8_t> GlbFile::BytesOfView(int index) const {
    const tinygltf::BufferView& view = At(_contents->bufferViews, index);
    const std::span<const uint8_t> buffer = At(_contents->buffers, view.buffer).data;
    // Subtracts instead of adding, so huge values cannot wrap round: offset 90 and length 20 in
    // 100 bytes fail, as 20 > 10.
    Require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
            "a view lies outside its buffer");
    return buffer.subspan(view.byteOffset, view.byteLength);
}

// Returns one Vec4 for each element of up to four parts, and four in a row, one per column, for a
// 4x4 matrix.
std::vector<Vec4> GlbFile::ReadAccessor(int index) {
    const tinygltf::Accessor& accessor = At(_contents->accessors, index);
    const int parts = tinygltf::GetNumComponentsInType(accessor.type);
    const int partBytes = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    Require(!accessor.sparse.isSparse && partBytes > 0 && ((parts >= 1 && parts <= 4) || parts == 16),
            "an accessor is of a kind that is not supported");

    const std::span<const uint8_t> bytes = BytesOfView(accessor.bufferView);
    const size_t elementBytes = static_cast<size_t>(parts) * partBytes;
    // A stride of 0 means tightly packed, so the element's own size takes over: 12 bytes for three
    // floats.
    const size_t stride = std::max(_contents->bufferViews[accessor.bufferView].byteStride, elementBytes);
    // Count, offset and stride are each bounded before they are multiplied. The last element needs
    // no padding: 10 elements of 12 bytes at stride 16 take 9 * 16 + 12 = 156 bytes.
    Require(accessor.count > 0 && accessor.count <= bytes.size() && accessor.byteOffset <= bytes.size() &&
                stride <= bytes.size() &&
                accessor.byteOffset + (accessor.count - 1) * stride + elementBytes <= bytes.size(),
            "an accessor lies outside its view");

    const size_t columns = (parts + 3) / 4;
    // Spent before the vector is allocated. Parts that the file lacks keep 0, 0, 0, 1, so three
    // floats come out with w = 1.
    Spend(accessor.count * columns * sizeof(Vec4));
    std::vector<Vec4> elements(accessor.count * columns, Vec4(0, 0, 0, 1));
    for (size_t i = 0; i < accessor.count; ++i) {
        const uint8_t* element = &bytes[accessor.byteOffset + i * stride];
        for (int part = 0; part < parts; ++part, element += partBytes) {
            const float value = ReadComponent(element, accessor.componentType, accessor.normalized);
            Require(std::isfinite(value), "a number is not finite");
            // Part 5 of a matrix goes to column 1, component 1.
            elements[i * columns + part / 4][part % 4] = value;
        }
    }
    return elements;
}

std::string GlbFile::ReadImage(int index) {
    const std::span<const uint8_t> bytes = BytesOfView(At(_contents->images, index).bufferView);
    Spend(bytes.size());
    return {bytes.begin(), bytes.end()};
}

}  // namespace Engine
