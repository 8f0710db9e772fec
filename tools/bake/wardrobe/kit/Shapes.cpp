/*
 * Builds surfaces by laying out rows of vertices and joining neighbouring rows with triangles.
 * Sweep, Lathe, RoundBox, Pillow and Flower make rings and hand them to Loft, which closes them
 * and settles which side is out; Sheet then spreads the uv, and Stitch makes the triangles and
 * smooths the normals. RoundBox and Pillow afterwards replace that uv with a view from the front.
 * Rows must be equally long, because Stitch finds vertices by the first row's length.
 */
#include "bake/wardrobe/kit/Shapes.h"

#include <algorithm>

#include "bake/wardrobe/kit/Paint.h"

namespace Bake::Wardrobe {
namespace {

Vec3 Centre(const Ring& ring) {
    Vec3 sum{};
    for (const Vertex& vertex : ring) sum += vertex.position;
    return sum / float(ring.size());
}

void AddTriangle(Mesh& mesh, int a, int b, int c) {
    Vec3 corner = mesh.vertices[a].position;
    Vec3 area = glm::cross(mesh.vertices[b].position - corner, mesh.vertices[c].position - corner);
    if (glm::length(area) > 1e-9f) mesh.triangles.push_back({a, b, c});
}

Mesh& MapFromFront(Mesh& mesh) {
    Vec2 low(1e9f), high(-1e9f);
    for (const Vertex& v : mesh.vertices) {
        low = glm::min(low, Vec2(v.position));
        high = glm::max(high, Vec2(v.position));
    }
    // The box around the mesh fills the panel, with v counted from the top. The mesh needs some
    // width and height, or this divides by zero.
    return mesh.Each([&](Vertex& v) { v.uv = Vec2(v.position.x - low.x, high.y - v.position.y) / (high - low); });
}

template <class Point>
const Point& Neighbour(const std::vector<Point>& path, int index, bool loop) {
    int count = int(path.size());
    // On a loop, index -1 is the last point. On an open path it is the first again, so the
    // direction at an end comes from its one neighbour.
    return path[loop ? (index + count) % count : std::clamp(index, 0, count - 1)];
}

}  // namespace

Ring ToRing(const Path& points) {
    Ring ring;
    for (Vec3 point : points) ring.push_back({.position = point});
    return ring;
}

Mesh Stitch(const std::vector<Ring>& rows) {
    Mesh mesh;
    for (const Ring& row : rows) mesh.vertices.insert(mesh.vertices.end(), row.begin(), row.end());
    int width = int(rows.front().size());
    for (int row = 0; row + 1 < int(rows.size()); ++row) {
        for (int column = 0; column + 1 < width; ++column) {
            int a = row * width + column, b = a + 1, c = a + width, d = c + 1;
            // The diagonals mirror about the middle column, so a symmetric surface shades symmetrically.
            bool firstHalf = 2 * column + 1 < width;
            // The corners are a and b above, c and d below. The first half is cut from b to c, the
            // second from a to d; with five vertices in a row, columns 0 and 1 belong to the first
            // half and 2 and 3 to the second.
            AddTriangle(mesh, a, c, firstHalf ? b : d);
            AddTriangle(mesh, firstHalf ? c : a, d, b);
        }
    }
    return mesh.Smooth();
}

Mesh Sheet(std::vector<Ring> rows) {
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t column = 0; column < rows[row].size(); ++column) {
            // There must be at least two rows of at least two vertices, or this divides zero by
            // zero.
            rows[row][column].uv = {float(column) / (rows[row].size() - 1), float(row) / (rows.size() - 1)};
        }
    }
    return Stitch(rows);
}

Mesh Sheet(int across, int down, const std::function<Vertex(float, float)>& at) {
    std::vector<Ring> rows;
    for (float v : Steps(0, 1, down + 1)) {
        Ring& row = rows.emplace_back();
        for (float u : Steps(0, 1, across + 1)) row.push_back(at(u, v));
    }
    return Sheet(std::move(rows));
}

Mesh Loft(std::vector<Ring> rings) {
    float outward = 0;
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        const Ring &ring = rings[i], &next = rings[i + 1];
        Vec3 centre = (Centre(ring) + Centre(next)) / 2.f;
        for (size_t j = 0, k = 1; j < ring.size(); ++j, k = (k + 1) % ring.size()) {
            // The cross product of the cell's diagonals points where Stitch will make it face.
            // Comparing it with the way from the middle of the two rings, summed over all cells,
            // tells whether the tube would come out inside out, so callers may list rings in
            // either direction.
            Vec3 normal = glm::cross(next[j].position - ring[k].position, next[k].position - ring[j].position);
            outward += glm::dot(normal, (ring[j].position + next[k].position) / 2.f - centre);
        }
    }
    // The seam gets its own vertices so that u can reach 1 there instead of running back to 0.
    // They lie on the first ones, so Smooth still gives both the same normal. This has to follow
    // the sum above, which closes the rings itself.
    for (Ring& ring : rings) ring.push_back(ring.front());
    Mesh mesh = Sheet(std::move(rings));
    return outward < 0 ? mesh.Flip() : mesh;
}

Mesh Sweep(const Ring& path, const Section& section) {
    // A loop gets one more ring than it has points, the last lying on the first: five points make
    // six rings, or five if the path is open.
    int count = int(path.size()), last = section.loop ? count : count - 1;
    std::vector<Ring> rings;
    for (int i = 0; i <= last; ++i) {
        const Vertex& point = path[i % count];
        Vec3 along = glm::normalize(Neighbour(path, i + 1, section.loop).position -
                                    Neighbour(path, i - 1, section.loop).position);
        Vec3 across = glm::cross(along, point.normal);
        // If the normal runs along the path there is no sideways direction, so a vector made from
        // the path's own direction serves: (0, 1, 0) yields (1.1, 0.1, 0.1).
        if (glm::length(across) < 1e-4f) across = glm::cross(along, Vec3(along.y, along.z, -along.x) + 0.1f);
        across = glm::normalize(across);
        Vec3 up = glm::cross(across, along);
        float width = section.width(float(i) / last);
        Ring& ring = rings.emplace_back();
        for (Vec3 corner : Circle({width, width * section.flatness}, section.sides)) {
            // Copying the whole vertex is what carries the path's weights and colours onto the
            // tube.
            ring.push_back(point);
            ring.back().position += across * corner.x + up * corner.z;
        }
    }
    return Loft(std::move(rings));
}

Mesh Sweep(const Path& path, const Section& section) {
    Ring points = ToRing(path);
    Vec3 up = section.up;
    for (int i = 0; i < int(path.size()); ++i) {
        Vec3 along = glm::normalize(Neighbour(path, i + 1, section.loop) - Neighbour(path, i - 1, section.loop));
        // Taking out the part along the path turns `up` no more than the bend requires, which
        // avoids twist. When almost nothing remains, the last direction is kept.
        Vec3 carried = up - along * glm::dot(up, along);
        if (glm::length(carried) > 1e-3f) up = glm::normalize(carried);
        points[i].normal = section.upAt ? section.upAt(path[i]) : up;
    }
    return Sweep(points, section);
}

Mesh Lathe(const std::vector<Vec2>& outline, int sides) {
    std::vector<Ring> rings;
    for (Vec2 point : outline) {
        Ring& ring = rings.emplace_back(ToRing(Circle(Vec2(point.x), sides)));
        for (Vertex& vertex : ring) vertex.position.y = point.y;
    }
    return Loft(std::move(rings));
}

Mesh Ellipsoid(Vec3 radii, int sides, int bands) {
    std::vector<Vec2> outline;
    for (float angle : Steps(0, kPi, bands + 1)) outline.emplace_back(std::max(std::sin(angle), 0.f), std::cos(angle));
    // Exact zeros close the poles to single points. Three bands, for example, give radii 0, 0.87,
    // 0.87 and 0 at heights 1, 0.5, -0.5 and -1.
    outline.front().x = outline.back().x = 0;
    // Scaling comes last so that AddTriangle measures a unit sphere; a tiny ellipsoid built at its
    // own size could lose triangles.
    return Lathe(outline, sides).Scale(radii);
}

Mesh RoundBox(Vec3 halfSize, float radius) {
    Vec3 core = glm::max(halfSize - radius, Vec3(0));
    auto slice = [&](float reach, float z) {
        Path points;
        for (int corner = 0; corner < 4; ++corner) {
            Vec2 centre(corner == 0 || corner == 3 ? core.x : -core.x, corner < 2 ? core.y : -core.y);
            // Three points to each corner make rings of twelve, even where `reach` is 0 and all
            // twelve coincide, so that the rings match.
            for (float angle : Steps(corner * kPi / 2, (corner + 1) * kPi / 2, 3)) {
                Vec2 point = centre + radius * reach * Vec2(std::cos(angle), std::sin(angle));
                points.emplace_back(reach > 0 ? point : Vec2(0), z);
            }
        }
        return ToRing(points);
    };
    float edge = halfSize.z - radius * 0.7f;
    Mesh mesh = Loft({slice(0, halfSize.z), slice(0.3f, halfSize.z), slice(1, edge), slice(1, -edge),
                      slice(0.3f, -halfSize.z), slice(0, -halfSize.z)});
    mesh.Each([&](Vertex& v) {
        // The equality holds because the end slices were given exactly this z. Leaning their
        // normals toward the front or back makes those faces shade almost flat.
        if (std::abs(v.position.z) == halfSize.z)
            v.normal = glm::normalize(0.4f * v.normal + kFront * v.position.z / halfSize.z);
    });
    return MapFromFront(mesh);
}

Mesh Pillow(const std::vector<Vec2>& outline, float depth) {
    std::vector<Ring> rings;
    // Each slice is a scale for the outline and a share of the depth: a point in front, the full
    // outline in the middle, a point behind. Straight spokes join them, so the whole outline
    // should be visible from the origin.
    for (Vec2 slice : {Vec2(0, 1), Vec2(1, 0), Vec2(0, -1)}) {
        Ring& ring = rings.emplace_back();
        for (Vec2 point : outline) ring.push_back({.position = {point * slice.x, depth * slice.y}});
    }
    Mesh mesh = Loft(std::move(rings));
    return MapFromFront(mesh.FaceAwayFrom({}));
}

std::vector<Vec2> HeartOutline(float radius) {
    std::vector<Vec2> outline{{0, -1},        {0.6f, -0.45f}, {0.97f, 0.1f}, {0.97f, 0.55f},
                              {0.65f, 0.85f}, {0.25f, 0.8f},  {0, 0.5f}};
    // The listed points are the right half, from the tip up to the notch. Those two lie on the
    // axis and are not mirrored, which makes twelve in all.
    for (int i = 5; i > 0; --i) outline.emplace_back(-outline[i].x, float(outline[i].y));
    for (Vec2& point : outline) point *= radius;
    return outline;
}

std::vector<Vec2> StarOutline(float radius, int points, float inner) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        float angle = kPi * i / points;
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * radius * (i % 2 ? inner : 1));
    }
    return outline;
}

Mesh Bow(float width, float tails, Color color) {
    float half = width / 2;
    Mesh bow =
        Sweep(Path{{0, 0, 0.12f * half},
                   {0.4f * half, 0.07f * half, 0.16f * half},
                   {0.74f * half, 0.12f * half, 0.15f * half},
                   {0.94f * half, 0.14f * half, 0.12f * half},
                   {half, 0.14f * half, 0.1f * half}},
              {.width = {{0, 0.1f * half}, {0.25f, 0.34f * half}, {0.5f, 0.47f * half}, {0.75f, 0.36f * half}, {1, 0}},
               .flatness = 0.42f,
               .sides = 6});
    // The loop darkens toward the knot: the shade is 0.45 at the middle and fades to 0 at 0.45 of
    // the half width.
    bow.Each([&](Vertex& v) { v.color = Shade(color, 0.45f * Ease(0.45f * half, 0, v.position.x)); });
    if (tails > 0) {
        Path tail{{0.04f * half, 0, 0.06f * half},
                  {0.2f * half + 0.1f * tails, -0.5f * tails, 0.12f * half},
                  {0.3f * half + 0.16f * tails, -tails, 0.08f * half}};
        bow.Add(Sweep(tail, {.width = {{0, 0.08f * half}, {1, 0.25f * half}}, .flatness = 0.2f, .sides = 4})
                    .Tint(Shade(color, 0.12f)));
    }
    Mesh knot = Ellipsoid(Vec3(0.19f, 0.22f, 0.2f) * half, 6, 3).Move({0, 0, 0.16f * half}).Tint(color);
    // The parts so far lie on the left and are mirrored; the knot sits in the middle and is added
    // afterwards, or it would be doubled. A loop of 42 triangles and a tail of 16, both twice, and
    // 24 for the knot make 140.
    return bow.Pair().Add(knot).Outline(0.6f);
}

Mesh Flower(float radius, Color petals, Color heart) {
    Ring middle, rim;
    for (int i = 0; i < 25; ++i) {
        float angle = 2 * kPi * i / 25;
        // Five steps make a petal: its tip at full reach, then the notch at 0.55 before the next
        // one rises.
        float reach = std::array{1.f, 0.9f, 0.55f, 0.55f, 0.9f}[i % 5];
        middle.push_back({.position = {0, 0, 0.08f * radius}, .color = Shade(petals, 0.4f)});
        rim.push_back({.position = Vec3(std::sin(angle), std::cos(angle), 0.25f) * radius * reach, .color = petals});
    }
    // The front must be settled before the reverse is added, since with both sides present the sum
    // in FaceAwayFrom cancels out.
    Mesh flower = Loft({middle, rim}).FaceAwayFrom({0, 0, -radius}).TwoSided();
    // The quarter turn brings the button's axis from y to z, with its point toward the viewer.
    Mesh button = Lathe({{0, 0.36f * radius}, {0.3f * radius, 0.12f * radius}}, 8).Turn(kLeft, 90).Tint(heart);
    return flower.Add(button).Outline(0);
}

}  // namespace Bake::Wardrobe
