#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlObject.h"

namespace Engine {

class Texture;
struct ShownBlocks;
struct DrawState;

/// A corner of a flat quad. Four in a row, going round either way, make a quad; a repeated corner makes a triangle.
struct QuadVertex {
    Vec2 position;
    Vec2 uv;
    /// Straight alpha.
    Pixel color{255, 255, 255, 255};
};

/// Appends the quad that covers `rect`.
void AppendQuad(std::vector<QuadVertex>& quads, const Rect& rect, Vec2 uvLowerLeft, Vec2 uvUpperRight,
                Pixel color = {255, 255, 255, 255});

/// How quads are filled.
struct Paint {
    /// Null is plain white. It must live until the frame is drawn.
    const Texture* texture = nullptr;
    /// Multiplies the vertices' colours.
    Color tint;
    /// Adds light instead of covering.
    bool additive = false;
    /// Lets nearer meshes hide the quads.
    bool depthTested = false;
};

/// Draws flat quads as if in the order given, in as few calls as is worth while: a quad may join the batch of an
/// earlier one when it overlaps nothing drawn in between. It drops what is transparent, off screen, clipped away or
/// covered before it is drawn, and does not blend what is opaque.
class Batcher {
public:
    void Draw(std::span<const QuadVertex> quads, const Mat4& toWorld, const Paint& paint);

    /// Until the matching `Pop`, only what lies inside `rect` is drawn. Clips and masks nest.
    void PushClip(const Rect& rect, const Mat4& toWorld);
    /// Until the matching `Pop`, only what lies on the quads' non-transparent part is drawn. They do not show.
    void PushMask(std::span<const QuadVertex> quads, const Mat4& toWorld, const Texture* texture);
    void Pop();
    /// True when the clips leave nothing, so that the caller can skip all that they hold.
    bool IsClippedAway() const;
    /// False when nothing within `rect` could show.
    bool CanShow(const Rect& rect, const Mat4& toWorld) const;

    /// For the renderer: starts on a view, with no clip.
    void Begin(const Mat4& viewProjection, Vec2 pixelSize);
    /// For the renderer: draws what is waiting.
    void Flush();
    /// For the renderer: until `EndRehearsal`, works out what would be drawn, and draws nothing.
    void BeginRehearsal();
    void EndRehearsal();
    /// For the renderer: whether something drawn since the last call covers the whole view in opaque colour.
    bool TakeCover();

    /// The states that batches are drawn with, as `Submit` chooses them: the number of textures and whether plain
    /// quads join them, blending, the stencil of masks, and the kinds of picture in the units, which stand in a fixed
    /// order of kinds so that any mix of pictures comes to one of few states. Each takes a first start tens of
    /// milliseconds to prepare, so the rare ones are left out: depth-tested quads, and mixes of several textures
    /// that are opaque, of more than two in a mask, or drawn into a render target.
    static std::vector<DrawState> States();

private:
    static constexpr int MaxTextures = 4;

    struct Vertex {
        Vec4 position;
        Vec2 uv;
        Pixel color;
        float slot;
    };
    /// A rectangle in pixels.
    struct Box {
        Vec2 min, max;

        Box Within(const Box& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
        float Area() const { return std::max(max.x - min.x, 0.f) * std::max(max.y - min.y, 0.f); }
    };
    struct Clip {
        Box box;
        int maskDepth = 0;
    };
    struct Slot {
        const Texture* texture = nullptr;
        bool reduced = false;

        bool operator==(const Slot&) const = default;
    };
    /// What has just been staged.
    struct Piece {
        Box box;
        float area = 0;
        bool opaque = true, upright = true;
        Slot slot;
    };
    /// Quads that are drawn in one call.
    struct Batch {
        int FindSlot(const Slot& slot) const;

        std::vector<Vertex> vertices;
        /// Those of its pieces, which nothing placed in a later batch may overlap.
        std::vector<Box> boxes;
        std::array<Slot, MaxTextures> slots;
        int slotCount = 0;
        float area = 0;
        bool opaque = true, depthTested = false, hasPlainQuads = false;
    };
    enum class Stencil { Test, Raise, Lower };
    /// Shown blocks side by side in one row of blocks, from `first` up to `end`.
    struct Run {
        int first, end;

        bool operator==(const Run&) const = default;
    };

    Vec2 ToPixels(const Vec4& position) const;
    Box BoxOf(const Vertex* quad) const;
    Box BoxOf(const Rect& rect, const Mat4& toWorld) const;
    Piece Stage(std::span<const QuadVertex> quads, const Mat4& toWorld, const Paint& paint);
    void StageQuad(const Vertex* quad, const Box& box, Piece& piece);
    bool CanTrim(const Vertex* quad, const Box& box, const ShownBlocks& blocks) const;
    void StageShownParts(const Vertex* quad, const ShownBlocks& blocks, Piece& piece);
    void StagePart(const Vertex* quad, Vec2 from, Vec2 to, Piece& piece);
    bool IsReduced(const Texture& texture, const Vertex* quad) const;
    void Place(const Piece& piece, bool depthTested);
    float CostOfJoining(const Batch& batch, const Piece& piece, bool depthTested) const;
    Batch& NewBatch();
    void Commit(Batch& batch, const Piece& piece, bool depthTested);
    void SubmitAlone(const Piece& piece, Stencil stencil);
    void Submit(const Batch& batch, Stencil stencil);
    void SetState(const Batch& batch, Stencil stencil) const;
    void BindInOrderOfKinds(const Batch& batch, uint32_t features, Stencil stencil);
    void UploadVertices(const std::vector<Vertex>& vertices);

    Mat4 _viewProjection;
    Vec2 _pixelSize;
    std::vector<Clip> _clips;
    std::vector<Vertex> _staged;
    std::vector<QuadVertex> _scratch;
    std::vector<Run> _runs, _openRuns;
    std::vector<Vertex> _reordered;

    /// Those that wait are the first `_waiting`, in the order they draw. The rest keep their memory for later.
    std::vector<Batch> _batches;
    size_t _waiting = 0;
    bool _isRehearsal = false, _hasCovered = false;

    GlObject _vertexArray{GlObject::Kind::VertexArray};
    GlObject _vertexBuffer{GlObject::Kind::Buffer}, _indexBuffer{GlObject::Kind::Buffer};
    size_t _indexedQuads = 0;
};

}  // namespace Engine
