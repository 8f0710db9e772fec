/*
 * Splits meshes along lines and finishes the edges that this leaves. Within and Without pass a
 * mesh through Side once for each line of a region, and Side asks Crossing where a cut edge meets
 * the line. Edges recovers the open border of a mesh as loops, with Welded joining vertices that
 * share a place, and Hem builds the rim of the cloth on those loops. Cuts read `origin`, which
 * Lifted leaves alone, so cloth can be lifted before or after it is cut.
 */
#include "bake/wardrobe/garments/Cutting.h"

#include <algorithm>
#include <map>
#include <set>

#include "bake/wardrobe/kit/Paint.h"

namespace Bake::Wardrobe {
namespace {

/// A line that passes this close to a vertex goes through it, which saves slivers.
constexpr float kSnap = 0.0006f;

/// How far from `a` to `b` the line crosses, found by halving, since a line may curve between two vertices.
float Crossing(const Vertex& a, const Vertex& b, const Line& line) {
    // The ends must lie on different sides. Eight halvings bring `t` within about 0.002 of the
    // crossing: for one at 0.7 the probes go 0.5, 0.75, 0.625, 0.6875.
    bool startsInside = line(a) > 0;
    float t = 0.5f;
    for (float step = 0.25f; step > 0.001f; step /= 2) {
        // Only `origin` and `reach` are filled in, so a line that reads any other field of the
        // vertex would be cut in the wrong place.
        Vertex probe{.origin = glm::mix(a.origin, b.origin, t), .reach = glm::mix(a.reach, b.reach, t)};
        t += (line(probe) > 0) == startsInside ? step : -step;
    }
    return t;
}

/// The part of `mesh` on one side of `line`: the inside for `side` 1, the outside for -1.
Mesh Side(const Mesh& mesh, const Line& line, float side) {
    std::vector<float> depths;
    for (const Vertex& vertex : mesh.vertices) {
        float depth = line(vertex);
        // Snapped vertices count as exactly on the line, which makes them corners of both sides.
        // The sign is turned so that what is kept is positive for either side.
        depths.push_back(std::abs(depth) < kSnap ? 0 : depth * side);
    }
    Mesh kept;
    std::map<std::pair<int, int>, int> made;
    // Returns the new index of an old vertex (a == b) or of the cut on an edge, made once, so
    // neighbouring triangles share it. The indices are sorted first, so both triangles on an edge,
    // and both sides of the line, find the same cut.
    auto pointOn = [&](int a, int b) {
        if (a > b) std::swap(a, b);
        auto [entry, isNew] = made.emplace(std::pair(a, b), int(kept.vertices.size()));
        const Vertex &from = mesh.vertices[a], &to = mesh.vertices[b];
        if (isNew) kept.vertices.push_back(a == b ? from : Between(from, to, Crossing(from, to, line)));
        return entry->second;
    };
    for (const auto& triangle : mesh.triangles) {
        float deepest = std::max({depths[triangle[0]], depths[triangle[1]], depths[triangle[2]]});
        // A triangle lying wholly on the line goes to the inside only; otherwise it would be in
        // both parts or in neither.
        bool onLine = deepest == 0 && depths[triangle[0]] + depths[triangle[1]] + depths[triangle[2]] == 0;
        if (deepest <= 0 && !(onLine && side > 0)) continue;
        // Walks round the triangle and collects what is kept, in the same winding. Depths 1, 1, -1
        // give two vertices and two cuts, which the fan below turns into two triangles; 1, -1, -1
        // give one.
        std::vector<int> corners;
        for (int i = 0; i < 3; ++i) {
            int a = triangle[i], b = triangle[(i + 1) % 3];
            if (depths[a] >= 0) corners.push_back(pointOn(a, a));
            if (depths[a] * depths[b] < 0) corners.push_back(pointOn(a, b));
        }
        for (size_t i = 2; i < corners.size(); ++i) kept.triangles.push_back({corners[0], corners[i - 1], corners[i]});
    }
    return kept;
}

/// For each vertex, the first one in the same place.
std::vector<int> Welded(const Mesh& mesh) {
    std::vector<int> firsts;
    // Holds only the first vertex of each place, sorted by height, so that each search looks at a
    // thin slice of the mesh.
    std::multimap<float, int> byHeight;
    for (const Vertex& vertex : mesh.vertices) {
        constexpr float kNear = 2e-5f;
        int first = int(firsts.size());
        auto end = byHeight.upper_bound(vertex.position.y + kNear);
        for (auto other = byHeight.lower_bound(vertex.position.y - kNear); other != end; ++other) {
            if (glm::distance(mesh.vertices[other->second].position, vertex.position) < kNear) first = other->second;
        }
        if (first == int(firsts.size())) byHeight.emplace(vertex.position.y, first);
        firsts.push_back(first);
    }
    return firsts;
}

/// The loop without the vertices that lie on a straight line between their neighbours.
Ring Simplified(const Ring& loop) {
    Ring kept{loop.front()};
    for (size_t i = 1; i < loop.size(); ++i) {
        Vec3 chord = loop[(i + 1) % loop.size()].position - kept.back().position;
        Vec3 step = loop[i].position - kept.back().position;
        // The cross product over the chord's length is the vertex's distance from the chord, so
        // anything under 0.3 mm counts as straight. Chords longer than 45 mm keep the vertex all
        // the same, so long edges stay divided.
        bool straight = glm::length(glm::cross(chord, step)) < 0.0003f * glm::length(chord);
        if (!straight || glm::length(chord) > 0.045f) kept.push_back(loop[i]);
    }
    return kept;
}

}  // namespace

Line Above(float y) {
    // Any vertex with `reach` above 0 counts as well inside whatever its height, so this line does
    // not cut the arms off. Beneath makes no such exception.
    return [y](const Vertex& v) { return v.reach > 0 ? 1 : v.origin.y - y; };
}

Line Beneath(float y) {
    return [y](const Vertex& v) { return y - v.origin.y; };
}

Mesh Within(Mesh mesh, const Region& region) {
    for (const Line& line : region) mesh = Side(mesh, line, 1);
    return mesh;
}

Mesh Without(Mesh mesh, const Region& region) {
    // Each line gives up what lies outside it and passes on the rest, so the pieces do not
    // overlap. An empty region gives an empty mesh here, but the whole mesh in Within.
    Mesh outside;
    for (const Line& line : region) {
        outside.Add(Side(mesh, line, -1));
        mesh = Side(mesh, line, 1);
    }
    return outside;
}

Mesh Lifted(Mesh mesh, const std::function<float(const Vertex&)>& ease) {
    return mesh.Each([&](Vertex& v) { v.position += v.normal * ease(v); }).Smooth();
}

std::vector<Ring> Edges(const Mesh& mesh) {
    std::vector<int> welded = Welded(mesh);
    // Two triangles with the same winding run along their shared edge in opposite directions, so
    // each edge cancels its reverse and only the border is left. Welding comes first, or seams
    // between separate vertices would count as open.
    std::set<std::pair<int, int>> open;
    for (const auto& triangle : mesh.triangles) {
        for (int i = 0; i < 3; ++i) {
            int a = welded[triangle[i]], b = welded[triangle[(i + 1) % 3]];
            if (a != b && !open.erase({b, a})) open.insert({a, b});
        }
    }
    std::vector<Ring> loops;
    while (!open.empty()) {
        Ring loop;
        int at = open.begin()->first;
        // Follows the edges from end to start, erasing each one, until none leaves the current
        // vertex. The search from {at, 0} finds the first edge that starts there.
        for (auto edge = open.begin(); edge != open.end() && edge->first == at; edge = open.lower_bound({at, 0})) {
            loop.push_back(mesh.vertices[at]);
            at = edge->second;
            open.erase(edge);
        }
        if (Ring simple = Simplified(loop); simple.size() >= 3) loops.push_back(simple);
    }
    return loops;
}

Ring Resampled(const Ring& loop, int count) {
    // Running length up to each vertex, with one more entry for the way back to the start. The
    // loop must have some length.
    std::vector<float> along{0};
    for (size_t i = 0; i < loop.size(); ++i) {
        along.push_back(along.back() + glm::distance(loop[i].position, loop[(i + 1) % loop.size()].position));
    }
    Ring even;
    for (int n = 0, i = 0; n < count; ++n) {
        // With a perimeter of 160 mm and a count of 8, the targets are 0, 20, 40 and so on. The
        // search below passes over steps of no length, so the division has a divisor above 0.
        float target = along.back() * n / count;
        while (along[i + 1] <= target) ++i;
        even.push_back(Between(loop[i], loop[(i + 1) % loop.size()], (target - along[i]) / (along[i + 1] - along[i])));
    }
    return even;
}

Mesh Hem(const Mesh& cloth, Color color) {
    Mesh hem;
    for (Ring edge : Edges(cloth)) {
        Ring foot = edge;
        for (size_t i = 0; i < edge.size(); ++i) {
            // The direction at a vertex is taken from its two neighbours. Its cross product with
            // the normal points away from the cloth because Edges keeps the cloth on the left; the
            // tiny addend guards against normalizing a zero vector.
            Vec3 along = edge[(i + 1) % edge.size()].position - edge[(i + edge.size() - 1) % edge.size()].position;
            // The rim spreads a little, so that it shows from the front as a drawn line.
            Vec3 outward = glm::normalize(glm::cross(along, edge[i].normal) + 1e-7f);
            foot[i].position = edge[i].origin + outward * 0.0022f;
        }
        edge.push_back(edge.front());
        foot.push_back(foot.front());
        Mesh rim = Stitch({edge, foot});
        // Both rows take the cloth's normals, so the rim is lit like the cloth. The modulo relies
        // on the rim's vertices lying row by row.
        for (size_t i = 0; i < rim.vertices.size(); ++i) rim.vertices[i].normal = edge[i % edge.size()].normal;
        hem.Add(rim);
    }
    return hem.Map(PanelId::Plain).Tint(Shade(color, 0.85f)).Outline(0);
}

void Shadow(Mesh& mesh, const Region& region) {
    mesh.Each([&](Vertex& v) {
        float depth = 1;
        for (const Line& line : region) depth = std::min(depth, line(v));
        // The tint is full at the border and inside, and fades out by 20 mm outside: a depth of
        // -0.03 leaves the colour unchanged.
        v.color = v.color * Engine::Lerp(Color::White(), Rgb(0xF0E0E4), Ease(-0.02f, 0, depth));
    });
}

}  // namespace Bake::Wardrobe
