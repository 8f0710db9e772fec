/*
 * Uploads a mesh to GL buffers and answers questions about its bounds, skin and pictures. The
 * first `Bind` after a `Clear` fills all buffers and records their layout in a vertex array; later
 * ones bind that array and resend only posed points that were marked as moved.
 */
#include "engine/render/model/Mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Engine {
namespace {

template <class T>
void Fill(GlObject& buffer, GLenum target, std::span<const T> items, GLenum usage = GL_STATIC_DRAW) {
    buffer.Create();
    glBindBuffer(target, buffer.Name());
    glBufferData(target, items.size_bytes(), items.data(), usage);
}

}  // namespace

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Bounds moved;
    if (Empty()) return moved;
    // All eight corners are needed, since turning can make any of them the outermost: a unit cube
    // turned 45 degrees about z grows to about 1.41 wide.
    for (int corner = 0; corner < 8; ++corner) moved.Add(Vec3(matrix * Vec4(Corner(corner), 1)));
    return moved;
}

bool Mesh::HasSkin() const {
    return std::any_of(details.begin(), details.end(), [](const Detail& detail) { return detail.skin > 0; });
}

std::vector<std::shared_ptr<Texture>> Mesh::Pictures() const {
    std::vector<std::shared_ptr<Texture>> pictures;
    for (const Section& section : sections)
        for (const auto* texture : {&section.surface.texture, &section.surface.blinkTexture, &section.surface.skinMask})
            if (*texture) pictures.push_back(*texture);
    return pictures;
}

void MeshBuffers::Bind(const Mesh& mesh, std::span<const Mesh::Point> posed) {
    const bool isNew = _vertexArray.Create();
    glBindVertexArray(_vertexArray.Name());
    if (isNew) {
        Fill<Mesh::Point>(_points, GL_ARRAY_BUFFER, mesh.points);
        DescribeAttribute(0, 3, AttributeType::Float, sizeof(Mesh::Point), offsetof(Mesh::Point, position));
        // GL ties an attribute to the array buffer bound at this moment, so the points are
        // described before the details get bound.
        DescribeAttribute(1, 3, AttributeType::Float, sizeof(Mesh::Point), offsetof(Mesh::Point, normal));
        Fill<Mesh::Detail>(_details, GL_ARRAY_BUFFER, mesh.details);
        DescribeAttribute(2, 2, AttributeType::Float, sizeof(Mesh::Detail), offsetof(Mesh::Detail, uv));
        DescribeAttribute(3, 4, AttributeType::Byte, sizeof(Mesh::Detail), offsetof(Mesh::Detail, color));
        DescribeAttribute(4, 2, AttributeType::Byte, sizeof(Mesh::Detail), offsetof(Mesh::Detail, skin));
        // The vertex array remembers this binding, so it must already be bound.
        Fill<uint32_t>(_indices, GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    }
    if (!posed.empty() && (isNew || _havePointsMoved)) Fill(_points, GL_ARRAY_BUFFER, posed, GL_STREAM_DRAW);
    _havePointsMoved = false;
}

}  // namespace Engine
