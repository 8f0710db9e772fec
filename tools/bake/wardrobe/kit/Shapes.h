#pragma once

#include <functional>
#include <vector>

#include "bake/wardrobe/kit/Mesh.h"

/// Surfaces to build from. All come with smooth normals and with u across and v along them.
namespace Bake::Wardrobe {

/// One cross-section of a surface.
using Ring = std::vector<Vertex>;

Ring ToRing(const Path& points);

/// Joins rows of equal length and keeps their uv. It faces the viewer who sees rows run left to right, first on top.
/// Triangles without area are left out, so a row may shrink to a point.
Mesh Stitch(const std::vector<Ring>& rows);
/// `Stitch` with the uv spread evenly.
Mesh Sheet(std::vector<Ring> rows);
/// The sheet of `at(u, v)`, with that many cells across and down.
Mesh Sheet(int across, int down, const std::function<Vertex(float u, float v)>& at);
/// A tube through closed rings of equal length, facing outward.
Mesh Loft(std::vector<Ring> rings);

/// How a path is thickened.
struct Section {
    /// Half the size across the path, from its start (0) to its end (1); 0 makes a point.
    Profile width = 0.005f;
    /// Half the size along `up`, as a share of the width.
    float flatness = 1;
    int sides = 5;
    /// Which way the flat side faces at the start; it is carried along the path without twisting.
    Vec3 up = kFront;
    /// If set, which way it faces at each point instead.
    std::function<Vec3(Vec3 point)> upAt{};
    /// The path is a closed loop.
    bool loop = false;
};
Mesh Sweep(const Path& path, const Section& section);
/// The same along vertices, whose weights and colours it takes; their normals say which way is up.
Mesh Sweep(const Ring& path, const Section& section);

/// Turns (radius, height) points about y.
Mesh Lathe(const std::vector<Vec2>& outline, int sides);
Mesh Ellipsoid(Vec3 radii, int sides = 8, int bands = 5);
/// A box about the origin whose edges are rounded by `radius`; its uv is the view from the front.
Mesh RoundBox(Vec3 halfSize, float radius);
/// A flat outline around the origin in x and y, puffed to `depth` on both sides; its uv is the view from the front.
Mesh Pillow(const std::vector<Vec2>& outline, float depth);

/// Outlines for `Pillow`, reaching about `radius` from the origin.
std::vector<Vec2> HeartOutline(float radius);
std::vector<Vec2> StarOutline(float radius, int points = 5, float inner = 0.5f);

/// A tied ribbon facing +z, `width` from tip to tip, with tails that long (or none). At most 140 triangles.
Mesh Bow(float width, float tails, Color color);
/// A five-petalled flower facing +z. 60 triangles.
Mesh Flower(float radius, Color petals, Color heart);

}  // namespace Bake::Wardrobe
