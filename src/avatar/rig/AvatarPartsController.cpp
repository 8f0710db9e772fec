/*
 * Turns requests to wear or remove items into a consistent outfit: a list of worn entries, a mask
 * of the categories they cover, and the built parts on the rig. SetEquip checks an item, clears
 * its categories, then builds its part; TakeOff undoes one entry. The methods that fill in
 * defaults call back into SetEquip, so these calls nest. Each public operation that puts on or
 * takes off opens a Change first, so that replaced parts are let go no earlier than the end of the
 * outermost one.
 */
#include "avatar/rig/AvatarPartsController.h"

#include "avatar/catalogue/PartsUtility.h"
#include "avatar/rig/PartsController.h"
#include "engine/anim/SpringCollider.h"
#include "engine/anim/SpringDynamics.h"
#include "engine/reflect/Describe.h"
#include "engine/render/model/MeshRenderer.h"
#include "engine/render/model/Model.h"

namespace Lumo {
namespace {

// Clears the bits of `removed`: Hair and Bag without Bag leaves Hair. Bits that were not set do no
// harm.
Parts Without(Parts parts, Parts removed) {
    return static_cast<Parts>(static_cast<int>(parts) & ~static_cast<int>(removed));
}

}  // namespace

DESCRIBE_RECORD(DefaultPartsInfo) {
    MEMBERS(index, partsType);
}

DESCRIBE(AvatarPartsController, CommonBehaviour) {
    MEMBERS(_avatarGender, _defaultPartsInfoList, _skeleton, _baseSpringDynamics, _partsParentTransform,
            _heightPositionTransform);
}

std::vector<int> AvatarPartsController::DefaultOutfit() const {
    std::vector<int> outfit;
    for (const DefaultPartsInfo& fallback : _defaultPartsInfoList) outfit.push_back(fallback.index);
    return outfit;
}

void AvatarPartsController::FindBones() {
    // Both OnCreated and SetPartsObject come through here, so a part can be built whichever runs
    // first; the names are gathered once.
    if (!_baseAvatarBoneList.empty()) return;
    _skeleton->Build();
    for (const ModelNode& bone : _skeleton->GetModel()->nodes)
        _baseAvatarBoneList.emplace(bone.name, _skeleton->GetNode().FindBelow(bone.name));
}

SpringDynamics& AvatarPartsController::GetSpringDynamics() const {
    return *_baseSpringDynamics;
}

Node* AvatarPartsController::GetAvatarBoneTransform(std::string_view boneName) const {
    const auto found = _baseAvatarBoneList.find(boneName);
    return found == _baseAvatarBoneList.end() ? nullptr : found->second.Get();
}

SphereCollider* AvatarPartsController::GetAvatarSpringCollider_Sphere(std::string_view objectName) const {
    const Node* node = GetAvatarBoneTransform(objectName);
    return node ? node->Get<SphereCollider>() : nullptr;
}

CapsuleCollider* AvatarPartsController::GetAvatarSpringCollider_Capsule(std::string_view objectName) const {
    const Node* node = GetAvatarBoneTransform(objectName);
    return node ? node->Get<CapsuleCollider>() : nullptr;
}

const EquipPartsInfo* AvatarPartsController::GetEquipParts(int costumeIndex) const {
    for (const EquipPartsInfo& worn : _equipPartsList)
        if (worn.partsData->Index == costumeIndex) return &worn;
    return nullptr;
}

std::vector<EquipPartsInfo> AvatarPartsController::GetEquipPartsController(Parts parts) const {
    // A copy, so that callers can take items off while they walk the result.
    std::vector<EquipPartsInfo> covering = _equipPartsList;
    std::erase_if(covering, [&](const EquipPartsInfo& worn) { return !Overlap(worn.partsData->Parts, parts); });
    return covering;
}

void AvatarPartsController::SetEquip(int costumeIndex) {
    const auto change = BeginChange();
    const PartsCSVData* row = PartsUtility::GetPartsInfo(costumeIndex);
    // An edited save may name an unknown item, or one of the other figure's.
    if (!row || !PartsUtility::IsWearableBy(*row, _avatarGender) || GetEquipParts(costumeIndex)) return;
    const std::shared_ptr<const Model> model = PartsUtility::GetPartsObject(costumeIndex);
    // An item without a model is accepted when it stands for an empty slot, and is then worn as an
    // entry with no part. This test comes before anything is taken off, so a failed load costs the
    // rig nothing.
    if (!model && !row->IsSlotDefaultResource()) return;

    // No two items share a category: whatever covers one of its categories comes off first.
    OverlapPartsRemoveAndDefaultPartsEquip(row->Parts);
    // Building has to follow the removal above: the handover holds a new part back only if
    // something is already leaving.
    PartsController* part = model ? &SetPartsObject(*model) : nullptr;
    _equipPartsList.push_back({row, part});
    _equipPartsInfo = _equipPartsInfo | row->Parts;
    // Applies to an item that covers Eyes and nothing else. If it has no model, this clears the
    // reference and blinking does nothing.
    if (row->Parts == Parts::Eyes) _eyeParts = part;
    MeshRenderer::ChooseVariants(GetNode());
    UpdateAvatarHeight();
    OutfitChanged.Raise();
}

void AvatarPartsController::EquipPartsList(const std::vector<int>& partsList) {
    const auto change = BeginChange();
    for (const int index : partsList) SetEquip(index);

    // Read back from what is really worn, not from the request: an index may have been refused, or
    // displaced by a later one in the list that shares a category.
    Parts filled = Parts::None;
    for (const int index : partsList)
        if (const EquipPartsInfo* worn = GetEquipParts(index)) filled = filled | worn->partsData->Parts;
    // Whatever was worn before in a category that the list did not fill gives way to the default
    // here. Without a default for it, the earlier item stays.
    for (const DefaultPartsInfo& fallback : _defaultPartsInfoList)
        if (!Overlap(filled, fallback.partsType)) SetEquip(fallback.index);
}

void AvatarPartsController::RemoveParts(int costumeIndex, bool isEquipDefaultParts) {
    const auto change = BeginChange();
    const EquipPartsInfo* worn = GetEquipParts(costumeIndex);
    if (!worn) return;
    // Bound to the item's data, not to the list entry, because `worn` dangles as soon as the list
    // changes below.
    const PartsCSVData& row = *worn->partsData;
    // Wearing the default of a set's first category takes the set off, and brings back the defaults of the others.
    if (row.IsSetParts()) {
        // Doubling visits one category bit at a time, from Hair up to Bag.
        for (int bit = static_cast<int>(Parts::Hair); bit <= static_cast<int>(Parts::Bag); bit *= 2)
            if (const auto category = static_cast<Parts>(bit); category != Parts::Set && Overlap(row.Parts, category))
                SetDefaultParts(category);
    }
    // A set has normally been displaced by the loop above, so `isEquipDefaultParts` matters for an
    // item that is still worn at this point.
    if (GetEquipParts(costumeIndex)) {
        TakeOff(costumeIndex);
        if (isEquipDefaultParts) SetDefaultParts(row.Parts);
    }
    OutfitChanged.Raise();
}

void AvatarPartsController::RemoveAllParts() {
    const auto change = BeginChange();
    while (!_equipPartsList.empty()) TakeOff(_equipPartsList.back().partsData->Index);
    // Leave has already dropped the parts themselves from the arrivals; this also zeroes the count
    // of held frames, so that the next swap gets its full wait.
    _handover.ForgetArrivals();
}

void AvatarPartsController::SetDefaultParts(Parts parts) {
    const auto change = BeginChange();
    for (const DefaultPartsInfo& fallback : _defaultPartsInfoList) {
        if (!Overlap(fallback.partsType, parts)) continue;
        SetEquip(fallback.index);
        // What remains in `parts` after the loop has no default and is emptied below. Asked for
        // Hair and Bag with a default for Hair alone, the loop wears that hair and the last call
        // bares Bag.
        parts = Without(parts, fallback.partsType);
    }
    OverlapPartsRemoveAndDefaultPartsEquip(parts);
}

void AvatarPartsController::DefaultPartsEquip(Parts parts) {
    const auto change = BeginChange();
    for (const DefaultPartsInfo& fallback : _defaultPartsInfoList)
        if (fallback.partsType == parts) return SetEquip(fallback.index);
}

void AvatarPartsController::DefaultPartsEquipAll() {
    const auto change = BeginChange();
    for (const DefaultPartsInfo& fallback : _defaultPartsInfoList) SetEquip(fallback.index);
}

void AvatarPartsController::OverlapPartsRemoveAndDefaultPartsEquip(Parts parts) {
    const auto change = BeginChange();
    Parts bared = Parts::None;
    for (const EquipPartsInfo& worn : GetEquipPartsController(parts)) {
        TakeOff(worn.partsData->Index);
        bared = bared | worn.partsData->Parts;
    }
    // Example: an item covering Hair and Shoes is worn and `parts` is Shoes. Both are bared,
    // `others` is Hair, and the default hair returns while Shoes stays free for the caller.
    if (const Parts others = Without(bared, parts); others != Parts::None) SetDefaultParts(others);
}

void AvatarPartsController::SetSkinColor(const Color& color) {
    _skinColor = color;
    for (const EquipPartsInfo& worn : _equipPartsList)
        if (worn.PartsDataInfo) worn.PartsDataInfo->SetSkinColor(color);
    OutfitChanged.Raise();
}

void AvatarPartsController::BlinkEye() {
    if (_eyeParts) _eyeParts->Blink();
}

void AvatarPartsController::StopBlinkEye() {
    if (_eyeParts) _eyeParts->StopBlink();
}

PartsController& AvatarPartsController::SetPartsObject(const Model& model) {
    // The bone names must be known before Create, which looks them up to attach the model.
    FindBones();
    PartsController& part = PartsController::Create(model, *this);
    part.SetSkinColor(_skinColor);
    for (const Ref<SpringChain>& chain : part.SpringNodeList()) SetSpringNode(*chain);
    if (part.IsSpringNode()) _baseSpringDynamics->SetSimulating(true);
    _handover.Arrive(part);
    return part;
}

// The chain names its colliders, and they are looked up on the rig. A capsule wins over a sphere
// of the same name, and a name that the rig lacks is skipped.
void AvatarPartsController::SetSpringNode(SpringChain& chain) {
    chain.RemoveAllColliders();
    for (const std::string& name : chain.Settings().colliders) {
        SpringCollider* collider = GetAvatarSpringCollider_Capsule(name);
        if (!collider) collider = GetAvatarSpringCollider_Sphere(name);
        if (collider) chain.AddCollider(*collider);
    }
    _baseSpringDynamics->AddChain(chain);
}

void AvatarPartsController::RemovePartsObject(PartsController* part) {
    if (!part) return;
    // The chains leave the simulation at once, even if the handover keeps the part in sight for
    // some frames more.
    for (SpringChain* chain : part->SpringNodeList())
        if (chain) _baseSpringDynamics->RemoveChain(*chain);
    _handover.Leave(*part);
}

void AvatarPartsController::OnLateFrame() {
    _handover.Update(GetNode());
}

void AvatarPartsController::TakeOff(int costumeIndex) {
    // The item must be worn, since the lookup is dereferenced directly. The entry is copied
    // because the next line erases it from the list.
    const EquipPartsInfo worn = *GetEquipParts(costumeIndex);
    std::erase_if(_equipPartsList, [&](const EquipPartsInfo& other) { return other.partsData == worn.partsData; });
    // Clearing all its bits is correct because no other worn item shares a category with it.
    _equipPartsInfo = Without(_equipPartsInfo, worn.partsData->Parts);
    RemovePartsObject(worn.PartsDataInfo);
    MeshRenderer::ChooseVariants(GetNode());
    UpdateAvatarHeight();
}

void AvatarPartsController::UpdateAvatarHeight() {
    Vec3 position = _heightPositionTransform->LocalPosition();
    // Starts from zero each time, so repeated calls do not add up. A female rig in shoes of height
    // type A ends at y = 0.033, and one without shoes at 0; x and z are kept.
    position.y = 0;
    for (const EquipPartsInfo& shoes : GetEquipPartsController(Parts::Shoes))
        if (shoes.PartsDataInfo) position.y += shoes.PartsDataInfo->GetPartsHeight(_avatarGender);
    _heightPositionTransform->SetLocalPosition(position);
}

}  // namespace Lumo
