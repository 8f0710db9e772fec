#pragma once

#include "engine/render/model/Mesh.h"

namespace Engine {

/// Plain shapes for sets and props, each centred on its origin. `Quad` stands upright and faces a default camera;
/// `Floor` and `Disc` lie flat and face up; `Cylinder` has lids and `Tube` has none.
enum class Shape { Box, Quad, Floor, Disc, Cylinder, Tube, Sphere };
DESCRIBE_ENUM(Shape, Box, Quad, Floor, Disc, Cylinder, Tube, Sphere)

struct ShapeRecipe {
    Shape shape = Shape::Box;
    Vec3 size{1, 1, 1};
    /// The top's width as a share of the bottom's: 0 makes a cone of a cylinder.
    float taper = 1;
    /// Faces round a round shape.
    int segments = 24;
    /// The colours at the top and the bottom; on a floor far and near, on a disc centre and edge.
    Color from, to;
};

/// A mesh of one section.
Mesh BuildShape(const ShapeRecipe& recipe, const Surface& surface);

}  // namespace Engine
