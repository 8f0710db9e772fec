/*
 * Ties GL names to the context they were made in, using a counter that goes up whenever a context
 * is lost. A name whose number is not the present one counts as absent, so `Create` makes it anew
 * and `Release` queues nothing for it. Names given up wait in a list until `DeleteReleased` runs
 * with the context current.
 */
#include "engine/render/gl/GlObject.h"

#include <GLES3/gl3.h>

#include <utility>
#include <vector>

namespace Engine {
namespace {

// Starts at 1 because 0 in an object means that it has no name.
uint32_t currentContext = 1;

/// Never destroyed: objects with static lifetime are released into it while the program exits.
std::vector<std::pair<GlObject::Kind, GLuint>>& Released() {
    static auto* released = new std::vector<std::pair<GlObject::Kind, GLuint>>;
    return *released;
}

}  // namespace

bool GlObject::Exists() const {
    return _context == currentContext;
}

bool GlObject::Create() {
    if (Exists()) return false;
    switch (_kind) {
        case Kind::Texture: glGenTextures(1, &_name); break;
        case Kind::Sampler: glGenSamplers(1, &_name); break;
        case Kind::Buffer: glGenBuffers(1, &_name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
        case Kind::Program: _name = glCreateProgram(); break;
    }
    _context = currentContext;
    return true;
}

void GlObject::Release() {
    // A name from an earlier context is just dropped: the same number may by now belong to another
    // object.
    if (Exists()) Released().emplace_back(_kind, _name);
    _name = _context = 0;
}

void GlObject::DeleteReleased() {
    for (const auto& [kind, name] : Released()) {
        switch (kind) {
            case Kind::Texture: glDeleteTextures(1, &name); break;
            case Kind::Sampler: glDeleteSamplers(1, &name); break;
            case Kind::Buffer: glDeleteBuffers(1, &name); break;
            case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
            case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
            case Kind::Program: glDeleteProgram(name); break;
        }
    }
    Released().clear();
}

void GlObject::ForgetContext() {
    // The waiting names went with their context, and deleting them later could hit new objects.
    Released().clear();
    ++currentContext;
}

void DescribeAttribute(unsigned location, int components, AttributeType type, size_t stride, size_t offset) {
    const bool isByte = type == AttributeType::Byte;
    glEnableVertexAttribArray(location);
    // Bytes are passed as normalized, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, components, isByte ? GL_UNSIGNED_BYTE : GL_FLOAT, isByte,
                          // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes a buffer offset as a pointer.
                          static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
}

}  // namespace Engine
