#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/Clip.h"
#include "engine/anim/SpringChain.h"
#include "engine/anim/SpringCollider.h"
#include "engine/reflect/Value.h"
#include "engine/render/model/Mesh.h"

namespace Engine {

/// A node of a model, in the engine's left-handed space.
struct ModelNode {
    std::string name;
    /// Indices into the model's nodes; the parent is -1 at the top.
    int parent = -1;
    std::vector<int> children;
    Vec3 position;
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    std::shared_ptr<const Mesh> mesh;
    /// For a skinned mesh: the nodes that its weights number, and what takes a point into each one's space.
    std::vector<int> bones;
    std::vector<Mat4> toBones;

    std::optional<SpringSettings> spring;
    std::optional<ColliderShape> collider;
    Value extras;
};

/// The contents of a binary glTF file. Its x is mirrored on loading, so what faces +z in the file does so here.
struct Model : std::enable_shared_from_this<Model> {
    /// The file `<path>.glb`.
    static std::shared_ptr<Model> Load(AssetSource& source, const std::string& path);
    /// Throws `DataError` for a file that is damaged, too large or uses what the game cannot draw.
    static std::shared_ptr<Model> FromGlb(std::span<const uint8_t> file);

    /// Builds the model's nodes below `parent`, on its layer, with their renderers, spring chains and colliders.
    /// Returns them in the order of `nodes`.
    std::vector<Node*> Instantiate(Node& parent) const;
    size_t TriangleCount() const;
    /// The pictures that its meshes draw with, each as often as a mesh names it.
    std::vector<std::shared_ptr<Texture>> Pictures() const;

    std::vector<ModelNode> nodes;
    std::vector<std::shared_ptr<Clip>> clips;
    /// Those of the file's scene.
    Value extras;
};

/// Puts a model below its node when it is created, and hands the model's clips to a `ClipPlayer` on that node.
///
///     ModelInstance: {model: rigs/female}
class ModelInstance : public Component {
public:
    const std::shared_ptr<const Model>& GetModel() const { return _model; }
    /// For those who need the nodes before the creation step. Only the first call builds.
    void Build();

protected:
    void OnCreated() override { Build(); }

private:
    std::shared_ptr<const Model> _model;
    /// Described, so that a clone, which comes with the nodes, does not build them again.
    bool _isBuilt = false;

    REFLECTED(ModelInstance)
};

}  // namespace Engine
