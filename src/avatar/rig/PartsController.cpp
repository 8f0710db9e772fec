/*
 * Builds one worn item on a rig and later removes it. Create instantiates the model, and Bind
 * grafts it: nodes that the rig already has are dropped in favour of the rig's own, and what hung
 * on them moves over. The meshes, spring chains and moved roots gathered there are what the other
 * methods work on, so Bind must run before them.
 */
#include "avatar/rig/PartsController.h"

#include "avatar/rig/AvatarPartsController.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/SkinnedMeshRenderer.h"

namespace Lumo {

PartsController& PartsController::Create(const Model& model, const AvatarPartsController& rig) {
    Node& node = Node::Create("Part", &rig.RootPartsParent());
    node.SetLayer(rig.GetNode().Layer());
    auto& part = node.Add<PartsController>();
    // Only the sign of the number counts here; the lift itself comes from GetPartsHeight.
    if (const Value& heel = model.extras["heel"]; heel.IsNumber() && heel.AsFloat() > 0)
        part._heightType = PartsHeightType::A;
    part.Bind(model, model.Instantiate(node), rig);
    return part;
}

// `nodes` runs parallel to `model.nodes`, and `rigBones` holds null where the rig has no node of
// that name.
void PartsController::Bind(const Model& model, const std::vector<Node*>& nodes, const AvatarPartsController& rig) {
    std::vector<Node*> rigBones;
    for (const ModelNode& node : model.nodes) rigBones.push_back(rig.GetAvatarBoneTransform(node.name));

    std::vector<Ref<Node>> copiesOfRigBones;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (rigBones[i]) {
            // Destroyed after the loop, because children that come later may still hang below this
            // copy.
            copiesOfRigBones.emplace_back(nodes[i]);
            continue;
        }
        // Example: the rig has Head but not Hat, its child. Hat moves under the rig's Head and is
        // recorded as a root; anything below Hat travels with it.
        if (const int parent = model.nodes[i].parent; parent >= 0 && rigBones[parent]) {
            nodes[i]->SetParent(rigBones[parent]);
            _addRootBoneList.emplace_back(nodes[i]);
        }
        if (auto* chain = nodes[i]->Get<SpringChain>()) _partsSpringNodeList.emplace_back(chain);
        if (auto* mesh = nodes[i]->Get<MeshRenderer>()) _meshes.emplace_back(mesh);
        if (auto* skinned = nodes[i]->Get<SkinnedMeshRenderer>()) {
            std::vector<Ref<Node>> bones;
            for (const int bone : model.nodes[i].bones)
                bones.emplace_back(rigBones[bone] ? rigBones[bone] : nodes[bone]);
            skinned->SetBones(std::move(bones));
        }
    }
    for (const Ref<Node>& copy : copiesOfRigBones)
        if (copy) copy->Destroy();
}

void PartsController::DeleteObject() {
    // These roots hang on the rig's bones, outside this part's own node, so destroying that node
    // would leave them behind.
    for (const Ref<Node>& root : _addRootBoneList)
        if (root) root->Destroy();
    GetNode().Destroy();
}

float PartsController::GetPartsHeight(Gender gender) const {
    if (_heightType != PartsHeightType::A) return 0;
    return gender == Gender::Female ? 0.033f : 0.02f;
}

bool PartsController::PreparePictures() const {
    bool isReady = true;
    for (const MeshRenderer* mesh : _meshes)
        if (mesh) isReady = mesh->PreparePictures() && isReady;
    return isReady;
}

void PartsController::SetHeld(bool held) {
    for (MeshRenderer* mesh : _meshes)
        if (mesh) mesh->SetHeld(held);
}

void PartsController::SetSkinColor(const Color& color) {
    for (MeshRenderer* mesh : _meshes)
        if (mesh && mesh->GetMaterial().GetFloat(Material::UsesSkinColorName) >= 1) mesh->SetColor(color);
}

void PartsController::Blink() {
    StopBlink();
    _blinkRoutine = StartRoutine(BlinkOnce());
}

void PartsController::StopBlink() {
    _blinkRoutine.Stop();
    // The routine may have been stopped while the eyes were shut, so they are opened here.
    SetEyesOpen(true);
}

Routine PartsController::BlinkOnce() {
    // Shut from 0.1 to 0.2 seconds after the start, then open again.
    co_await Wait::Seconds(0.1f);
    SetEyesOpen(false);
    co_await Wait::Seconds(0.1f);
    SetEyesOpen(true);
}

void PartsController::SetEyesOpen(bool open) {
    for (MeshRenderer* mesh : _meshes)
        if (mesh) mesh->GetMaterial().SetFloat(Material::BlinkName, open ? 1 : 0);
}

}  // namespace Lumo
