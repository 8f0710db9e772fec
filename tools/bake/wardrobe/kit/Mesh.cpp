/*
 * Edits triangle meshes in place and blends the data their vertices carry. Many edits run through
 * Each and touch vertices alone; those that mirror or reverse a surface also swap two corners of
 * each triangle, so that winding and normals keep agreeing. Smooth, Facet, FaceAwayFrom and Cut
 * read the positions as they are at that moment, so their place in a chain matters.
 */
#include "bake/wardrobe/kit/Mesh.h"

#include <algorithm>
#include <map>

namespace Bake::Wardrobe {
namespace {

/// Points outward and is as long as twice the triangle's area.
Vec3 AreaNormal(const Mesh& mesh, const std::array<int, 3>& triangle) {
    Vec3 a = mesh.vertices[triangle[0]].position;
    return glm::cross(mesh.vertices[triangle[1]].position - a, mesh.vertices[triangle[2]].position - a);
}

Vec3 Middle(const Mesh& mesh, const std::array<int, 3>& triangle) {
    Vec3 sum{};
    for (int corner : triangle) sum += mesh.vertices[corner].position;
    return sum / 3.f;
}

Vec3 UnitOr(Vec3 direction, Vec3 fallback) {
    float length = glm::length(direction);
    return length > 1e-12f ? direction / length : fallback;
}

float CornerAngle(const Mesh& mesh, const std::array<int, 3>& triangle, int corner) {
    auto edge = [&](int step) {
        return UnitOr(mesh.vertices[triangle[(corner + step) % 3]].position - mesh.vertices[triangle[corner]].position,
                      {});
    };
    // Rounding can push the dot product just past 1, where acos gives NaN, hence the clamp.
    return std::acos(std::clamp(glm::dot(edge(1), edge(2)), -1.f, 1.f));
}

}  // namespace

std::string MirroredName(std::string name) {
    size_t side = name.find_last_not_of("0123456789");
    if (side != std::string::npos && (name[side] == 'L' || name[side] == 'R'))
        name[side] = name[side] == 'L' ? 'R' : 'L';
    return name;
}

Weights Weights::Toward(const Weights& other, float t) const {
    if (t <= 0) return *this;
    if (t >= 1) return other;
    // Both sets are scaled and shares of the same bone merged, so a sum of 1 is kept. All on A
    // moved by 0.25 toward all on B gives A 0.75 and B 0.25.
    Weights mixed = *this;
    for (Share& share : mixed._shares) share.amount *= 1 - t;
    for (const Share& share : other._shares) {
        auto same = std::find_if(mixed._shares.begin(), mixed._shares.end(),
                                 [&](const Share& known) { return known.bone == share.bone; });
        if (same == mixed._shares.end()) {
            mixed._shares.push_back({share.bone, share.amount * t});
        } else {
            same->amount += share.amount * t;
        }
    }
    return mixed;
}

Weights Weights::Mirrored() const {
    Weights mirrored = *this;
    for (Share& share : mirrored._shares) share.bone = MirroredName(share.bone);
    return mirrored;
}

std::vector<Weights::Share> Weights::Strongest() const {
    std::vector<Share> shares = _shares;
    std::erase_if(shares, [](const Share& share) { return share.amount < 0.002f; });
    std::stable_sort(shares.begin(), shares.end(), [](const Share& a, const Share& b) { return a.amount > b.amount; });
    if (shares.size() > 4) shares.resize(4);
    float sum = 0;
    for (const Share& share : shares) sum += share.amount;
    // Dropping shares leaves the sum below 1, so the rest are scaled up: 0.4, 0.3, 0.15, 0.1 and
    // 0.05 lose the last, and 0.4 becomes 0.4 / 0.95, about 0.42.
    for (Share& share : shares) share.amount /= sum;
    return shares;
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {.position = glm::mix(a.position, b.position, t),
            .normal = UnitOr(glm::mix(a.normal, b.normal, t), a.normal),
            .uv = glm::mix(a.uv, b.uv, t),
            .panel = a.panel,
            .color = Engine::Lerp(a.color, b.color, t),
            .weights = a.weights.Toward(b.weights, t),
            .skin = glm::mix(a.skin, b.skin, t),
            .outline = glm::mix(a.outline, b.outline, t),
            .origin = glm::mix(a.origin, b.origin, t),
            .reach = glm::mix(a.reach, b.reach, t)};
}

Mesh& Mesh::Add(const Mesh& other) {
    // Taken before the insertion, this is the index that the other mesh's vertex 0 gets here.
    // `other` must be a different mesh, as a vector cannot insert its own range.
    int first = int(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const auto& t : other.triangles) triangles.push_back({t[0] + first, t[1] + first, t[2] + first});
    return *this;
}

Mesh& Mesh::Each(const std::function<void(Vertex&)>& edit) {
    for (Vertex& vertex : vertices) edit(vertex);
    return *this;
}

Mesh& Mesh::Move(Vec3 offset) {
    return Each([&](Vertex& v) { v.position += offset; });
}

Mesh& Mesh::Scale(Vec3 factors) {
    // An odd number of negative factors mirrors the mesh and would leave its triangles clockwise.
    // Factors (-1, 1, 1) swap corners; (-1, -1, 1) are a half turn and do not.
    if (factors.x * factors.y * factors.z < 0) {
        for (auto& triangle : triangles) std::swap(triangle[1], triangle[2]);
    }
    return Each([&](Vertex& v) {
        v.position *= factors;
        // Dividing keeps a normal square to a surface that is stretched unevenly: with factors (2,
        // 1, 1), a slope's normal along (1, 1, 0) turns to (0.5, 1, 0) before it is made unit
        // length.
        v.normal = UnitOr(v.normal / factors, v.normal);
    });
}

Mesh& Mesh::Turn(const Quat& rotation) {
    return Each([&](Vertex& v) {
        v.position = rotation * v.position;
        v.normal = rotation * v.normal;
    });
}

Mesh& Mesh::Turn(Vec3 axis, float degrees) {
    return Turn(glm::angleAxis(glm::radians(degrees), glm::normalize(axis)));
}

Mesh& Mesh::Pin(const Vertex& spot, Vec3 up) {
    // What is left of `up` within the surface. On a surface that faces straight along `up` nothing
    // is left, and the piece's top points to the back instead.
    Vec3 along = UnitOr(up - spot.normal * glm::dot(up, spot.normal), -kFront);
    return Turn(Facing(spot.normal, along)).Move(spot.position).Bind(spot.weights);
}

Mesh& Mesh::Tint(Color color) {
    return Each([&](Vertex& v) { v.color = color; });
}

Mesh& Mesh::Bind(const Weights& weights) {
    return Each([&](Vertex& v) { v.weights = weights; });
}

Mesh& Mesh::Map(PanelId panel) {
    return Each([&](Vertex& v) { v.panel = panel; });
}

Mesh& Mesh::Outline(float width) {
    return Each([&](Vertex& v) { v.outline = width; });
}

Mesh& Mesh::Skin() {
    return Each([](Vertex& v) { v.skin = 1; });
}

Mesh& Mesh::Smooth() {
    auto place = [](const Vertex& v) {
        // Cells are 0.05 mm wide, and vertices in one cell count as one place. The odd offset
        // keeps round coordinates, such as multiples of 0.025 mm, off the border between two
        // cells, where tiny errors would part them.
        glm::ivec3 cell = glm::round(v.position * 20000.f + 0.137f);
        return std::array{cell.x, cell.y, cell.z};
    };
    std::map<std::array<int, 3>, Vec3> sums;
    for (const auto& triangle : triangles) {
        Vec3 normal = UnitOr(AreaNormal(*this, triangle), {});
        for (int corner = 0; corner < 3; ++corner) {
            // Weighting by angle makes the result independent of how a flat side is cut: two 45
            // degree corners count as much as one of 90.
            sums[place(vertices[triangle[corner]])] += normal * CornerAngle(*this, triangle, corner);
        }
    }
    return Each([&](Vertex& v) { v.normal = UnitOr(sums[place(v)], v.normal); });
}

Mesh& Mesh::Facet() {
    // Corners are copied for each triangle because a shared vertex can hold just one normal.
    // Vertices that no triangle uses are lost.
    Mesh faceted;
    for (const auto& triangle : triangles) {
        int first = int(faceted.vertices.size());
        for (int corner : triangle) {
            faceted.vertices.push_back(vertices[corner]);
            faceted.vertices.back().normal = UnitOr(AreaNormal(*this, triangle), kFront);
        }
        faceted.triangles.push_back({first, first + 1, first + 2});
    }
    return *this = std::move(faceted);
}

Mesh& Mesh::Flip() {
    for (auto& triangle : triangles) std::swap(triangle[1], triangle[2]);
    return Each([](Vertex& v) { v.normal = -v.normal; });
}

Mesh& Mesh::FaceAwayFrom(Vec3 point) {
    float outward = 0;
    for (const auto& triangle : triangles) {
        // Large and distant triangles count for more, so a few that face the other way do not
        // decide.
        outward += glm::dot(AreaNormal(*this, triangle), Middle(*this, triangle) - point);
    }
    return outward < 0 ? Flip() : *this;
}

Mesh& Mesh::TwoSided() {
    // The reverse needs its own vertices, since its normals are opposite.
    return Add(Mesh(*this).Flip());
}

Mesh& Mesh::Cut(const std::function<bool(Vec3)>& unwanted) {
    // The vertices stay, so the indices of the remaining triangles hold.
    std::erase_if(triangles, [&](const auto& triangle) { return unwanted(Middle(*this, triangle)); });
    return *this;
}

Mesh Mesh::Mirrored() const {
    // Scale already mirrors positions, normals and winding; the bones and the skin point are left
    // to do here.
    return Mesh(*this).Scale({-1, 1, 1}).Each([](Vertex& v) {
        v.weights = v.weights.Mirrored();
        v.origin.x = -v.origin.x;
    });
}

}  // namespace Bake::Wardrobe
