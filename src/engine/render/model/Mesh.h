#pragma once

#include <array>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/model/Surface.h"

namespace Engine {

/// An upright box in space; empty until it is given a point.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};

    bool Empty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) / 2.f; }
    Vec3 Size() const { return max - min; }
    /// `index` runs from 0 to 7.
    Vec3 Corner(int index) const { return glm::mix(min, max, glm::bvec3(index & 1, index & 2, index & 4)); }
    void Add(Vec3 point) { Add({point, point}); }
    void Add(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    Bounds Transformed(const Mat4& matrix) const;
};

/// Triangles in sections of one surface each. It is not changed once it has been drawn.
struct Mesh {
    /// What skinning moves.
    struct Point {
        Vec3 position, normal;
    };
    /// What skinning leaves alone.
    struct Detail {
        Vec2 uv;
        Pixel color{255, 255, 255, 255};
        /// How far the skin colour tints, and the share of the outline's width, from 0 to 255.
        uint8_t skin = 0, outline = 255;
    };
    /// The bones that carry a point, heaviest first. The weights add up to 1.
    struct Weights {
        std::array<uint16_t, 4> bones{};
        std::array<float, 4> shares{1, 0, 0, 0};
    };
    struct Section {
        uint32_t firstIndex = 0, indexCount = 0;
        Surface surface;
    };

    std::vector<Point> points;
    std::vector<Detail> details;
    /// Empty for a rigid mesh.
    std::vector<Weights> weights;
    /// Counter-clockwise when seen from outside.
    std::vector<uint32_t> indices;
    std::vector<Section> sections;
    Bounds bounds;

    size_t TriangleCount() const { return indices.size() / 3; }
    /// The pictures that its sections draw with, each as often as a section names it.
    std::vector<std::shared_ptr<Texture>> Pictures() const;
    /// Whether the skin colour tints any of it.
    bool HasSkin() const;
};

/// One renderer's copy of a mesh in the graphics context.
class MeshBuffers {
public:
    /// Makes the mesh ready to draw. `posed`, unless empty, takes the place of its points.
    void Bind(const Mesh& mesh, std::span<const Mesh::Point> posed);
    /// The next `Bind` sends the posed points again.
    void MarkPointsMoved() { _havePointsMoved = true; }
    /// Forgets the mesh, so that another can be bound.
    void Clear() { _vertexArray.Release(); }

private:
    GlObject _vertexArray{GlObject::Kind::VertexArray};
    GlObject _points{GlObject::Kind::Buffer}, _details{GlObject::Kind::Buffer}, _indices{GlObject::Kind::Buffer};
    bool _havePointsMoved = false;
};

}  // namespace Engine
