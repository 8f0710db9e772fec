/*
 * Turns a loaded model into live nodes with components. `Instantiate` makes two passes over the
 * flat node list: `BuildTree` creates the nodes downward from each top node, then `AddComponents`
 * gives them springs, colliders and renderers. The passes share `built`, where a node stands at
 * its index in the model, so bones can be looked up by number. `ModelInstance` runs this once for
 * its own node and then hands the clips to a `ClipPlayer` there.
 */
#include "engine/render/model/Model.h"

#include <algorithm>
#include <iterator>

#include "engine/anim/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/render/model/SkinnedMeshRenderer.h"

namespace Engine {
namespace {

// Recurses without a guard of its own, so the child lists must form a tree; `LinkNodes` in the
// reader ensures that.
void BuildTree(const Model& model, int index, Node& parent, std::vector<Node*>& built) {
    const ModelNode& source = model.nodes[index];
    Node& node = Node::Create(source.name, &parent);
    built[index] = &node;
    node.SetLayer(parent.Layer());
    node.SetLocalPosition(source.position);
    node.SetLocalRotation(source.rotation);
    node.SetLocalScale(source.scale);
    for (const int child : source.children) BuildTree(model, child, node, built);
}

void AddComponents(const Model& model, int index, const std::vector<Node*>& built) {
    const ModelNode& source = model.nodes[index];
    Node& node = *built[index];
    if (source.spring) node.Add<SpringChain>().SetSettings(*source.spring);
    // A collider whose far end is zero has no length, so it becomes a sphere.
    if (source.collider && source.collider->to == Vec3(0)) {
        node.Add<SphereCollider>().SetShape(*source.collider);
    } else if (source.collider) {
        node.Add<CapsuleCollider>().SetShape(*source.collider);
    }
    if (!source.mesh) return;
    if (source.bones.empty()) return node.Add<MeshRenderer>().SetMesh(model.shared_from_this(), index);

    auto& renderer = node.Add<SkinnedMeshRenderer>();
    renderer.SetMesh(model.shared_from_this(), index);
    std::vector<Ref<Node>> bones;
    for (const int bone : source.bones) bones.emplace_back(built[bone]);
    renderer.SetBones(std::move(bones));
}

}  // namespace

std::shared_ptr<Model> Model::Load(AssetSource& source, const std::string& path) {
    const auto file = source.Read(path + ".glb");
    return file ? FromGlb(*file) : nullptr;
}

std::vector<Node*> Model::Instantiate(Node& parent) const {
    std::vector<Node*> built(nodes.size());
    const int count = static_cast<int>(nodes.size());
    for (int i = 0; i < count; ++i) {
        if (nodes[i].parent < 0) BuildTree(*this, i, parent, built);
    }
    // Needs the finished tree, as a skin may name a later node: node 2 can hang on bone 7.
    for (int i = 0; i < count; ++i) AddComponents(*this, i, built);
    return built;
}

size_t Model::TriangleCount() const {
    size_t count = 0;
    for (const ModelNode& node : nodes) count += node.mesh ? node.mesh->TriangleCount() : 0;
    return count;
}

std::vector<std::shared_ptr<Texture>> Model::Pictures() const {
    std::vector<std::shared_ptr<Texture>> pictures;
    for (const ModelNode& node : nodes)
        if (node.mesh) std::ranges::copy(node.mesh->Pictures(), std::back_inserter(pictures));
    return pictures;
}

DESCRIBE(ModelInstance, Component) {
    MEMBERS(_model, _isBuilt);
}

void ModelInstance::Build() {
    if (_isBuilt || !_model) return;
    // Stays unset without a model, so a later call can still build.
    _isBuilt = true;
    _model->Instantiate(GetNode());
    if (auto* player = Get<ClipPlayer>()) {
        for (const auto& clip : _model->clips) player->AddClip(clip);
    }
}

}  // namespace Engine
