#pragma once

#include <memory>

#include "engine/render/Drawable.h"
#include "engine/render/model/Material.h"
#include "engine/render/model/Mesh.h"
#include "engine/tween/Tintable.h"

namespace Engine {

struct Model;
struct ModelNode;
struct DrawState;

/// Draws the mesh of one node of a model, where its own node stands.
class MeshRenderer : public Drawable, public Tintable {
public:
    /// `node` is an index into the model's nodes. A mesh with skin gets "_USE_SKIN_COLOR" 1, any other 0.
    void SetMesh(std::shared_ptr<const Model> model, int node);
    const std::shared_ptr<const Model>& GetModel() const { return _model; }
    /// Null when it has none.
    virtual const Mesh* GetMesh() const;
    /// This renderer's own; no other shares it.
    Material& GetMaterial() { return _material; }
    /// The material's main colour.
    Color GetColor() const override { return _material.MainColor(); }
    void SetColor(const Color& color) override { _material.SetMainColor(color); }
    /// Round the mesh as it stands now.
    Bounds WorldBounds();

    /// Lets the models below `root` adapt to each other. One whose scene has the extras {"mark": "hat"} switches on the
    /// meshes whose nodes have {"with": "hat"}, and switches off those with {"without": "hat"}. Held meshes mark
    /// nothing.
    static void ChooseVariants(const Node& root);

    /// Starts decoding its pictures on a worker; whether they are all ready to draw.
    bool PreparePictures() const;
    /// The states that a surface is drawn with, in every pass that it can take, before and after its pictures have
    /// their smaller levels, into the window and into pictures.
    static std::vector<DrawState> StatesOf(const Surface& surface);
    /// Those of every surface of a model.
    static std::vector<DrawState> StatesOf(const Model& model);
    /// While it is held no camera draws it: for what is to appear only once its pictures are ready.
    void SetHeld(bool held) { _isHeld = held; }
    bool IsHeld() const { return _isHeld; }
    bool IsSeenBy(const Camera* camera) const override { return !_isHeld && Drawable::IsSeenBy(camera); }

    bool IsSpatial() const override { return true; }
    int BlendOrder() const override;
    void Prepare(const View& view) override;
    void DrawSolid(const View& view) override { DrawPass(view, Pass::Solid); }
    void DrawOutline(const View& view) override { DrawPass(view, Pass::Outline); }
    void Draw(const View& view) override { DrawPass(view, Pass::Blended); }

protected:
    /// Where the points stand this frame.
    struct Placement {
        Mat4 toWorld;
        /// Before `toWorld`.
        Bounds bounds;
        /// World units to one of the mesh's; below 0 when it is mirrored.
        float scale;
        /// Unless empty, these take the place of the mesh's own.
        std::span<const Mesh::Point> points;
    };

    virtual Placement Place();
    void MarkPointsMoved() { _buffers.MarkPointsMoved(); }
    const ModelNode* Source() const;
    /// The cube root of the change in volume.
    static float ScaleOf(const Mat4& matrix);

private:
    enum class Pass { Solid, Outline, Blended };
    /// The material, as the shader takes it.
    struct Tints {
        Color all, skin;
        bool eyesClosed = false;
    };

    bool IsIn(Pass pass, const Surface& surface) const;
    void NoteState(Pass pass, const Surface& surface, uint32_t features) const;
    /// What a pass over that surface hands the driver besides its textures, drawn into the window or a picture.
    static DrawState StateOf(Pass pass, const Surface& surface, uint32_t features, bool toPicture);
    void DrawPass(const View& view, Pass pass);
    bool Continues(Pass pass, const Mesh::Section& section, const Mesh::Section& next) const;
    /// Draws `indexCount` indices from the section's first, with its look.
    void DrawSection(const View& view, Pass pass, const Mesh::Section& section, uint32_t indexCount) const;

    std::shared_ptr<const Model> _model;
    int _modelNode = 0;
    Material _material;

    MeshBuffers _buffers;
    Placement _placement{};
    Tints _tints;
    bool _isInView = false, _isHeld = false;

    REFLECTED(MeshRenderer)
};

}  // namespace Engine
