#pragma once

#include <functional>
#include <vector>

#include "bake/wardrobe/kit/Shapes.h"

/// Cuts cloth from a body. Cuts go by each vertex's `origin`, so cloth and skin always part along the same line.
namespace Bake::Wardrobe {

/// About how far a vertex lies inside a line of cutting, in metres; below 0 outside.
using Line = std::function<float(const Vertex&)>;
/// What lies inside all of its lines.
using Region = std::vector<Line>;

Line Above(float y);
Line Beneath(float y);

Mesh Within(Mesh mesh, const Region& region);
Mesh Without(Mesh mesh, const Region& region);

/// The mesh moved along its normals by `ease`.
Mesh Lifted(Mesh mesh, const std::function<float(const Vertex&)>& ease);

/// The open edges of a mesh as closed loops, each running with the cloth on its left as seen from outside.
std::vector<Ring> Edges(const Mesh& mesh);
/// `count` vertices at even distances round a closed loop.
Ring Resampled(const Ring& loop, int count);

/// The thickness of cloth: a rim in a deep shade of `color` from every open edge down to the skin.
Mesh Hem(const Mesh& cloth, Color color);

/// Darkens what lies just outside `region`, as if in the shadow of the cloth there.
void Shadow(Mesh& mesh, const Region& region);

}  // namespace Bake::Wardrobe
