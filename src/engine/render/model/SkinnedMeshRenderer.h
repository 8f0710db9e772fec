#pragma once

#include <string>
#include <vector>

#include "engine/render/model/MeshRenderer.h"

namespace Engine {

/// Draws a mesh bent by bones, wherever those are in the tree. It is skinned once a frame, however often it is drawn.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// The bones that the mesh was made for, in its own order.
    std::vector<std::string> BoneNames() const;
    const std::vector<Ref<Node>>& Bones() const { return _bones; }
    /// In the order of `BoneNames`. What hangs on a missing bone stays as modelled, in the space of this node.
    void SetBones(std::vector<Ref<Node>> bones);
    /// Takes each bone from the node of its name below `skeleton`, and keeps the others.
    void BindByName(const Node& skeleton);

protected:
    Placement Place() override;

private:
    /// True when any bone has moved since the last call.
    bool UpdateBoneMatrices();
    void Skin(const Mesh& mesh);

    std::vector<Ref<Node>> _bones;

    std::vector<Mat4> _boneMatrices;
    /// In world space.
    std::vector<Mesh::Point> _points;
    Bounds _bounds;
    const Mesh* _skinned = nullptr;

    REFLECTED(SkinnedMeshRenderer)
};

}  // namespace Engine
