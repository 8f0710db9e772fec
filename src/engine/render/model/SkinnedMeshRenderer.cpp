/*
 * Bends a mesh on the processor. `Place` refreshes the bone matrices, runs `Skin` only if one of
 * them or the mesh has changed, and returns the kept points. These are already in world space,
 * hence the identity matrix that goes with them.
 */
#include "engine/render/model/SkinnedMeshRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/model/Model.h"

namespace Engine {

DESCRIBE(SkinnedMeshRenderer, MeshRenderer) {
    MEMBERS(_bones);
}

std::vector<std::string> SkinnedMeshRenderer::BoneNames() const {
    std::vector<std::string> names;
    if (!Source()) return names;
    for (const int bone : Source()->bones) names.push_back(GetModel()->nodes[bone].name);
    return names;
}

void SkinnedMeshRenderer::SetBones(std::vector<Ref<Node>> bones) {
    _bones = std::move(bones);
}

void SkinnedMeshRenderer::BindByName(const Node& skeleton) {
    const std::vector<std::string> names = BoneNames();
    _bones.resize(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        // A name that is not found leaves the earlier bone in place.
        if (Node* bone = skeleton.FindBelow(names[i])) _bones[i] = bone;
    }
}

MeshRenderer::Placement SkinnedMeshRenderer::Place() {
    if (Source()->bones.empty()) return MeshRenderer::Place();
    // The update stands first so that it always runs; `Skin` reads the matrices it leaves.
    if (UpdateBoneMatrices() || _skinned != GetMesh()) Skin(*GetMesh());
    return {Mat4(1), _bounds, ScaleOf(_boneMatrices.front()), _points};
}

bool SkinnedMeshRenderer::UpdateBoneMatrices() {
    const std::vector<Mat4>& toBones = Source()->toBones;
    _boneMatrices.resize(toBones.size());
    bool hasMoved = false;
    for (size_t i = 0; i < toBones.size(); ++i) {
        const Node* bone = i < _bones.size() ? _bones[i].Get() : nullptr;
        // Without a bone, `toBones` is left out too, so the points follow this node as modelled.
        const Mat4 matrix = bone ? bone->WorldMatrix() * toBones[i] : GetNode().WorldMatrix();
        hasMoved |= matrix != _boneMatrices[i];
        _boneMatrices[i] = matrix;
    }
    return hasMoved;
}

void SkinnedMeshRenderer::Skin(const Mesh& mesh) {
    _skinned = &mesh;
    _points.resize(mesh.points.size());
    Bounds bounds;
    for (size_t i = 0; i < _points.size(); ++i) {
        const Mesh::Weights& weights = mesh.weights[i];
        Mat4 matrix = _boneMatrices[weights.bones[0]] * weights.shares[0];
        // Shares fall in order, so the first zero ends the sum.
        for (size_t n = 1; n < 4 && weights.shares[n] > 0; ++n) {
            matrix += _boneMatrices[weights.bones[n]] * weights.shares[n];
        }
        // The 3x3 part leaves out the shift, which must not affect a direction.
        _points[i] = {matrix * Vec4(mesh.points[i].position, 1), glm::mat3(matrix) * mesh.points[i].normal};
        bounds.Add(_points[i].position);
    }
    _bounds = bounds;
    MarkPointsMoved();
}

}  // namespace Engine
