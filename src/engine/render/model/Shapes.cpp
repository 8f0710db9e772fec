/*
 * Builds plain shapes out of grids of points. `Build` picks the parts for a shape, and each part
 * gives `AddGrid` a function from a place in the grid to a `Sample` of the unit shape. `AddGrid`
 * alone applies the recipe's size and colours, grows the bounds and lays the triangles.
 * `BuildShape` then covers all the indices with one section.
 */
#include "engine/render/model/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// A point of a shape one unit across, and its place between the recipe's two colours.
struct Sample {
    // The normal may have any length but zero, as `AddGrid` normalises it.
    Vec3 position, normal;
    Vec2 uv;
    float blend;
};

class ShapeBuilder {
public:
    explicit ShapeBuilder(const ShapeRecipe& recipe)
        : _recipe(recipe), _segments(std::clamp(recipe.segments, 3, 128)) {}

    Mesh Build() {
        switch (_recipe.shape) {
            case Shape::Box: AddBox(); break;
            case Shape::Quad: AddFace({0, 0, -1}, {0, 1, 0}, 0); break;
            case Shape::Floor: AddFace({0, 1, 0}, {0, 0, 1}, 0); break;
            case Shape::Disc: AddDisc(0, 1); break;
            case Shape::Cylinder:
                // Adds the two lids, then falls through to share the tube's side.
                AddDisc(0.5f, _recipe.taper);
                AddDisc(-0.5f, 1);
                [[fallthrough]];
            case Shape::Tube: AddTube(); break;
            case Shape::Sphere: AddSphere(); break;
        }
        return std::move(_mesh);
    }

private:
    /// Seen from outside, `sampleAt`'s u runs right and its v down.
    template <class SampleAt>
    void AddGrid(uint32_t columns, uint32_t rows, SampleAt sampleAt) {
        // Lets several grids share a mesh: the indices of each start after the points already
        // there.
        const auto first = static_cast<uint32_t>(_mesh.points.size());
        // Keeps a size of zero from dividing the normals by zero.
        const Vec3 size = glm::max(_recipe.size, Vec3(1e-4f));
        for (uint32_t row = 0; row <= rows; ++row) {
            for (uint32_t column = 0; column <= columns; ++column) {
                const Sample sample = sampleAt(Vec2(column, row) / Vec2(columns, rows));
                // Normals are divided by the size to stay upright on a stretched surface: with
                // size (2, 1, 1), (1, 1, 0) becomes (0.5, 1, 0) before normalising.
                _mesh.points.push_back({sample.position * size, glm::normalize(sample.normal / size)});
                _mesh.details.push_back({sample.uv, Pixel::From(Lerp(_recipe.from, _recipe.to, sample.blend))});
                _mesh.bounds.Add(sample.position * size);
                // The last row and column only close the cells before them. Two columns and one
                // row make 6 points but 2 cells.
                if (row == rows || column == columns) continue;
                const uint32_t above = first + row * (columns + 1) + column, below = above + columns + 1;
                _mesh.indices.insert(_mesh.indices.end(), {above, below, below + 1, below + 1, above + 1, above});
            }
        }
    }

    void AddFace(Vec3 normal, Vec3 up, float offset) {
        const Vec3 right = glm::cross(normal, up);
        AddGrid(1, 1, [&](Vec2 uv) {
            const Vec3 position = normal * offset + right * (uv.x - 0.5f) + up * (0.5f - uv.y);
            // A face through the centre blends along its v; a box's face blends by height, from 0
            // at the top to 1 at the bottom.
            return Sample{position, normal, uv, offset == 0 ? uv.y : 0.5f - position.y};
        });
    }

    void AddBox() {
        for (const float side : {-1.f, 1.f}) {
            AddFace({side, 0, 0}, {0, 1, 0}, 0.5f);
            AddFace({0, side, 0}, {0, 0, 1}, 0.5f);
            AddFace({0, 0, side}, {0, 1, 0}, 0.5f);
        }
    }

    /// Starts at the back, so that the seam is hidden.
    static Vec3 Around(float turns) { return {-std::sin(turns * 2 * Pi), 0, std::cos(turns * 2 * Pi)}; }

    void AddDisc(float height, float width) {
        const bool facesUp = height >= 0;
        AddGrid(_segments, 1, [&](Vec2 uv) {
            // A lid that faces down runs from rim to centre instead, which keeps its triangles
            // facing outward.
            const Vec3 spoke = Around(uv.x) * (facesUp ? uv.y : 1 - uv.y) / 2.f;
            return Sample{spoke * width + Vec3(0, height, 0),
                          {0, facesUp ? 1 : -1, 0},
                          {0.5f + spoke.x, 0.5f - spoke.z},
                          height == 0 ? uv.y : 0.5f - height};
        });
    }

    void AddTube() {
        // A cone's colours would run askew across one row of long triangles.
        AddGrid(_segments, _recipe.taper == 1 ? 1 : 3, [&](Vec2 uv) {
            const Vec3 outward = Around(uv.x);
            // With taper 0.5 the radius goes from 0.25 at the top to 0.5 at the bottom. The normal
            // tilts up by that same difference, (1 - 0.5) / 2 = 0.25.
            return Sample{outward * Lerp(_recipe.taper, 1.f, uv.y) / 2.f + Vec3(0, 0.5f - uv.y, 0),
                          outward + Vec3(0, (1 - _recipe.taper) / 2, 0), uv, uv.y};
        });
    }

    void AddSphere() {
        // Rows run from pole to pole: 24 segments give 13.
        AddGrid(_segments, _segments / 2 + 1, [&](Vec2 uv) {
            const Vec3 outward = Around(uv.x) * std::sin(uv.y * Pi) + Vec3(0, std::cos(uv.y * Pi), 0);
            return Sample{outward / 2.f, outward, uv, uv.y};
        });
    }

    const ShapeRecipe& _recipe;
    uint32_t _segments;
    Mesh _mesh;
};

}  // namespace

Mesh BuildShape(const ShapeRecipe& recipe, const Surface& surface) {
    Mesh mesh = ShapeBuilder(recipe).Build();
    mesh.sections.push_back({0, static_cast<uint32_t>(mesh.indices.size()), surface});
    return mesh;
}

}  // namespace Engine
