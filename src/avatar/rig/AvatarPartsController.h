#pragma once

#include <map>
#include <string>
#include <vector>

#include "avatar/rig/PartsHandover.h"
#include "core/CommonBehaviour.h"
#include "data/Enumerations.h"
#include "engine/scene/Event.h"

namespace Engine {
class CapsuleCollider;
struct Model;
class ModelInstance;
class SpringChain;
class SphereCollider;
class SpringDynamics;
}  // namespace Engine

namespace Lumo {

class PartsController;
struct PartsCSVData;

/// One entry of what a rig wears.
struct EquipPartsInfo {
    const PartsCSVData* partsData = nullptr;
    /// Empty for an empty-slot item.
    Ref<PartsController> PartsDataInfo;
};

/// The item that a category falls back on.
struct DefaultPartsInfo {
    int index = 0;
    Parts partsType = Parts::None;

    REFLECTED_RECORD(DefaultPartsInfo)
};

/// Keeps what a rig wears: no two items share a category, and a category that is laid bare gets its default back.
/// The outfit changes at once; what is seen of it may follow a frame or two later (`PartsHandover`).
class AvatarPartsController : public CommonBehaviour {
public:
    Lumo::Gender Gender() const { return _avatarGender; }
    Node& RootPartsParent() const { return *_partsParentTransform; }
    SpringDynamics& GetSpringDynamics() const;
    /// The skeleton's bone, dummy point or collider of that name, or null.
    Node* GetAvatarBoneTransform(std::string_view boneName) const;
    /// The rig's collider of that kind and name, or null.
    SphereCollider* GetAvatarSpringCollider_Sphere(std::string_view objectName) const;
    CapsuleCollider* GetAvatarSpringCollider_Capsule(std::string_view objectName) const;

    /// In the order they were put on.
    const std::vector<EquipPartsInfo>& GetEquipPartsList() const { return _equipPartsList; }
    /// Null when it is not worn. It lasts until the outfit changes.
    const EquipPartsInfo* GetEquipParts(int costumeIndex) const;
    /// The entries that cover any of `parts`.
    std::vector<EquipPartsInfo> GetEquipPartsController(Parts parts) const;
    bool IsEquipParts(Parts parts) const { return Overlap(_equipPartsInfo, parts); }

    /// An unknown item, or one whose model cannot be loaded, leaves the outfit as it is.
    void SetEquip(int costumeIndex);
    /// Wears a whole outfit. A category that the list fails to fill gets its default.
    void EquipPartsList(const std::vector<int>& partsList);
    void RemoveParts(int costumeIndex, bool isEquipDefaultParts);
    /// Leaves the bare skeleton.
    void RemoveAllParts();

    /// The default of each category that has one, in the order of the rig's list.
    std::vector<int> DefaultOutfit() const;
    /// Wears the default of each category in `parts`, and empties those that have none.
    void SetDefaultParts(Parts parts);
    /// Wears the default of exactly that category, if it has one.
    void DefaultPartsEquip(Parts parts);
    void DefaultPartsEquipAll();
    /// Takes off whatever covers any of `parts`; the other categories that this lays bare get their defaults.
    void OverlapPartsRemoveAndDefaultPartsEquip(Parts parts);

    /// Also for what is put on later.
    void SetSkinColor(const Color& color);
    void BlinkEye();
    void StopBlinkEye();

    /// After an item was put on or taken off, and after a change of skin colour.
    Event<> OutfitChanged;

    /// Whether what it wears is all in sight.
    bool IsOutfitShown() const { return _handover.IsSettled(); }
    static constexpr int MostFramesHeld = PartsHandover::MostFramesHeld;

protected:
    void OnCreated() override { FindBones(); }
    void OnLateFrame() override;

private:
    /// Lasts for one outfit operation.
    PartsHandover::Change BeginChange() { return {_handover, GetNode()}; }

    void FindBones();
    PartsController& SetPartsObject(const Model& model);
    void SetSpringNode(SpringChain& chain);
    void RemovePartsObject(PartsController* part);
    void TakeOff(int costumeIndex);
    void UpdateAvatarHeight();

    Lumo::Gender _avatarGender{};
    std::vector<DefaultPartsInfo> _defaultPartsInfoList;
    Ref<ModelInstance> _skeleton;
    Ref<SpringDynamics> _baseSpringDynamics;
    Ref<Node> _partsParentTransform;
    /// Raised by heeled shoes.
    Ref<Node> _heightPositionTransform;

    std::map<std::string, Ref<Node>, std::less<>> _baseAvatarBoneList;
    std::vector<EquipPartsInfo> _equipPartsList;
    /// The categories that the worn items cover.
    Parts _equipPartsInfo = Parts::None;
    Color _skinColor = Color::White();
    Ref<PartsController> _eyeParts;
    PartsHandover _handover;

    REFLECTED(AvatarPartsController)
};

}  // namespace Lumo
