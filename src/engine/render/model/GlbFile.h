#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/reflect/Value.h"

namespace tinygltf {
class Model;
}

namespace Engine {

/// A parsed .glb file whose indices and byte ranges are checked as they are followed. Every fault is a `DataError`.
class GlbFile {
public:
    explicit GlbFile(std::span<const uint8_t> file);
    ~GlbFile();

    const tinygltf::Model& Contents() const { return *_contents; }
    /// An accessor's elements, all finite. Those of fewer than four parts are filled up from (0, 0, 0, 1).
    /// A matrix gives its four columns.
    std::vector<Vec4> ReadAccessor(int index);
    /// The bytes of an embedded picture file.
    std::string ReadImage(int index);
    /// Counts memory that the file makes the reader take, and refuses a file that asks for too much.
    void Spend(size_t bytes);

    static void Require(bool condition, std::string_view problem);
    static Value ParseExtras(const std::string& json);
    template <class T>
    static const T& At(const std::vector<T>& list, int index) {
        Require(index >= 0 && static_cast<size_t>(index) < list.size(), "an index is out of range");
        return list[index];
    }

private:
    std::span<const uint8_t> BytesOfView(int index) const;

    std::unique_ptr<tinygltf::Model> _contents;
    size_t _bytesLeft = 256 << 20;
};

}  // namespace Engine
