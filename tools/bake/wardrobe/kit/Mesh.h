#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "bake/wardrobe/kit/Curves.h"

namespace Bake::Wardrobe {

/// How much each bone, by name, moves a vertex. The shares add up to 1.
class Weights {
public:
    struct Share {
        std::string bone;
        float amount;
    };

    Weights() = default;
    Weights(std::string bone) : _shares{{std::move(bone), 1}} {}
    Weights(const char* bone) : Weights(std::string(bone)) {}

    /// These weights, moved toward `other` by `t`.
    Weights Toward(const Weights& other, float t) const;
    /// The same on the other side: a name's last L becomes R and the reverse. Digits may follow that letter.
    Weights Mirrored() const;
    /// The four largest shares, scaled to add up to 1.
    std::vector<Share> Strongest() const;

private:
    std::vector<Share> _shares;
};

/// `name` for the other side of the body.
std::string MirroredName(std::string name);

/// One picture in an item's texture; `Item::AddPanel` hands them out.
enum class PanelId { Plain = 0 };

struct Vertex {
    Vec3 position{};
    Vec3 normal{0, 0, 1};
    /// From 0 to 1 across the panel, v downward.
    Vec2 uv{};
    PanelId panel = PanelId::Plain;
    /// Multiplies the panel.
    Color color{};
    Weights weights{};
    /// How much the skin colour tints it.
    float skin = 0;
    /// The width of the outline, as a share of the usual one.
    float outline = 1;
    /// For cloth that is cut from a body: the point of skin under it, and how far down an arm that is.
    Vec3 origin{};
    float reach = 0;
};

/// Everything of `a` moved toward `b` by `t`.
Vertex Between(const Vertex& a, const Vertex& b, float t);

/// Triangles, counter-clockwise from outside. Every edit changes the mesh in place and returns it, so edits chain.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::array<int, 3>> triangles;

    Mesh& Add(const Mesh& other);
    Mesh& Each(const std::function<void(Vertex&)>& edit);

    Mesh& Move(Vec3 offset);
    Mesh& Scale(Vec3 factors);
    Mesh& Scale(float factor) { return Scale(Vec3(factor)); }
    Mesh& Turn(const Quat& rotation);
    Mesh& Turn(Vec3 axis, float degrees);
    /// Lays a piece that was modelled facing +z on the surface at `spot`, whose weights it takes.
    Mesh& Pin(const Vertex& spot, Vec3 up = kUp);

    Mesh& Tint(Color color);
    Mesh& Bind(const Weights& weights);
    Mesh& Map(PanelId panel);
    Mesh& Outline(float width);
    /// Makes it bare skin.
    Mesh& Skin();

    /// Works the normals out from the triangles; vertices in one place share theirs.
    Mesh& Smooth();
    /// Gives each triangle its own normal, as on a cut stone.
    Mesh& Facet();
    /// Turns it inside out.
    Mesh& Flip();
    /// Flips an open surface if it mostly faces `point`.
    Mesh& FaceAwayFrom(Vec3 point);
    /// Adds the reverse of each triangle, so that a sheet shows from behind.
    Mesh& TwoSided();
    /// Drops the triangles whose middle `unwanted` picks.
    Mesh& Cut(const std::function<bool(Vec3)>& unwanted);

    /// A copy on the other side of the body, bound to that side's bones.
    Mesh Mirrored() const;
    /// Adds the mirrored copy.
    Mesh& Pair() { return Add(Mirrored()); }
};

}  // namespace Bake::Wardrobe
