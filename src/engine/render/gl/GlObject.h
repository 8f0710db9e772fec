#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

/// Owns one name of the graphics context. It is made on first use, and counts as never made once that context is
/// gone, so whatever holds one may be built before any context and outlive the last.
class GlObject {
public:
    enum class Kind { Texture, Sampler, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    explicit GlObject(Kind kind) : _kind(kind) {}
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Release(); }

    /// Makes the object if the present context lacks it; true when it did, and the object is still to be filled.
    bool Create();
    bool Exists() const;
    unsigned Name() const { return _name; }
    /// Gives the name up. It is deleted before the next drawing, so no context need be current.
    void Release();

    /// Deletes what has been released. The context must be current.
    static void DeleteReleased();
    /// Forgets every name, because the context is going or gone.
    static void ForgetContext();

private:
    Kind _kind;
    unsigned _name = 0;
    uint32_t _context = 0;
};

/// `Byte` components are read as fractions of 255.
enum class AttributeType { Float, Byte };

/// Tells the bound vertex array where a shader input lies in the bound buffer.
void DescribeAttribute(unsigned location, int components, AttributeType type, size_t stride, size_t offset);

}  // namespace Engine
