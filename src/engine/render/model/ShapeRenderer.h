#pragma once

#include "engine/render/model/MeshRenderer.h"
#include "engine/render/model/Shapes.h"

namespace Engine {

/// Draws a plain shape described in scene data. `from` and `to` shade it, as `ShapeRecipe` says.
///
///     ShapeRenderer: {shape: Tube, size: [3, 8, 3], taper: 0.05, from: "white 0.4", to: "lilac 0",
///                     surface: {shading: Additive, softEdge: true}}
class ShapeRenderer : public MeshRenderer, public ShapeRecipe {
public:
    const Mesh* GetMesh() const override { return _mesh.sections.empty() ? nullptr : &_mesh; }

protected:
    void OnCreated() override;

private:
    Surface _surface;
    Mesh _mesh;

    REFLECTED(ShapeRenderer)
};

}  // namespace Engine
