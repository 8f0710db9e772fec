#pragma once

#include <memory>
#include <string>
#include <vector>

#include "avatar/rig/AvatarPartsController.h"
#include "core/ObjectPool.h"

namespace Engine {
class Button;
struct Clip;
class ClipPlayer;
}  // namespace Engine

namespace Lumo {

class AvatarController;
class DragMoveDecorationObject;
class DragRotateDecorationObject;
class DragScaleDecorationObject;
struct LocalCharacter;
struct SkinColorCSVData;

using AvatarHandle = PoolHandle<Ref<AvatarController>>;

/// The same items, in any order, and the same skin colour.
bool IsSameLook(const LocalCharacter& a, const LocalCharacter& b);

/// The skin colour that a rig wears.
struct EquipSkinColorInfo {
    /// 0 while there is no row.
    int Index() const;

    const SkinColorCSVData* skinColorData = nullptr;
};

/// A doll: what it wears, its skin, its motion and blinking, and the handles by which it is moved, turned and sized.
/// A stage avatar has no handles, button or framing.
class AvatarController : public CommonBehaviour {
public:
    /// For the photo studio: the player has begun to drag, let go of, or tapped the doll on its page.
    static inline Event<> StudioDragBegan, StudioDragEnded, StudioTapped;

    Lumo::Gender Gender() const { return _partsController->Gender(); }
    AvatarPartsController& PartsController() const { return *_partsController; }
    Engine::SpringDynamics& SpringDynamics() const { return _partsController->GetSpringDynamics(); }
    ClipPlayer& AvatarAnimation() const;
    Node* HeadBoneTransform() const { return _partsController->GetAvatarBoneTransform("Head"); }
    /// What the dress room moves and scales to frame the doll.
    Node& OffsetPositionTransform() const { return *_offsetPositionTransform; }
    Node& ScaleTransform() const { return *_scaleTransform; }
    /// The square that the doll's thumbnail shows.
    WidgetRect* PortraitRect() const { return _portraitRect; }
    Button* AvatarButton() const { return _button; }

    /// In the order they were put on.
    std::vector<int> CurrentPartsIndexList() const;
    /// Its items, skin colour and motion, as the character record keeps them.
    LocalCharacter AsCharacter(int characterIndex = -1) const;
    bool IsEquipParts(int partsIndex) const { return _partsController->GetEquipParts(partsIndex) != nullptr; }
    std::vector<EquipPartsInfo> GetEquippartsController(Parts parts) const;
    /// Its items or its skin colour differ from the main avatar's, or there is no main avatar.
    bool IsCheckPrevAvatarChange() const;

    /// In the dress room, with the motion that goes with the item.
    void EquipParts(int partsIndex, bool isDressroom, PartsMotionType partsMotionType);
    /// A category that the list fails to fill gets its default.
    void EquipPartsList(const std::vector<int>& partsList) { _partsController->EquipPartsList(partsList); }
    /// The categories that it covered get their defaults.
    void RemoveParts(int partsIndex);
    void RemoveSetParts();
    void RemoveAllParts() { _partsController->RemoveAllParts(); }
    void SetDefaultParts(Parts parts) { _partsController->DefaultPartsEquip(parts); }
    void SetDefaultPartsAll() { _partsController->DefaultPartsEquipAll(); }

    /// 0 stands for the colour 10.
    void SetSkinColor(int index);
    const EquipSkinColorInfo& CurrentSkinColorInfo() const { return _equipSkinColor; }
    const EquipSkinColorInfo& GetEquipSkinColor() const { return _equipSkinColor; }
    bool IsEquipSkinColor(int index) const { return _equipSkinColor.skinColorData && _equipSkinColor.Index() == index; }

    /// A motion of the catalogue; the idle one for an index without a row. One that cannot be loaded is not played.
    void SetAnimation(int avatarAnimationIndex);
    int AnimationIndex() const { return _animationIndex; }
    void PlayIdleAnimation();
    /// Plays once, and fades back into the idle motion.
    void EquipMotion(PartsMotionType motionType);
    std::string IdleClipName() const;

    /// Blinks every few seconds, until the rig is deactivated.
    void BlinkEyes();
    /// True keeps the eyes open in the photo studio.
    void SetIsBlink(bool isBlink) { _isBlink = isBlink; }
    /// Keeps the eyes open on any page, for a photograph.
    void HoldEyesOpen(bool hold);
    /// Brings hair and cloth to rest.
    void Initialized();

    /// Makes it the last child of `parentTransform`, with its move handle at `pos`.
    void SetParent(Node* parentTransform, Vec3 pos, float zValue, float scale);
    /// The rig and all below it take that node's layer.
    void SetAvatarLayer(const Node* parent);
    Vec3 CurrentPosition() const;
    void SetCurrentPosition(Vec3 position);
    Vec3 CurrentScale() const;
    void SetCurrentScale(Vec3 scale);
    Quat CurrentRotate() const;
    void SetCurrentRotate(const Quat& rotation);

    void EnableDragComponent(bool enable);
    /// True leaves only turning and tapping; false only moving.
    void EnableDragRotateComponent(bool enable);
    /// It is hidden when the doll is first dragged.
    void SetRotationGuideRect(Node* guide) { _rotationGuideRect = guide; }
    void OnClickAvatar();

    void SetAvatarControllerWrapper(AvatarHandle wrapper) { _wrapper = std::move(wrapper); }
    /// It was taken from its pool and not yet given back.
    bool IsTaken() const { return _wrapper != nullptr; }
    void ReleaseObject();

    Ref<DragMoveDecorationObject> DragMoveObject;
    Ref<DragScaleDecorationObject> DragScaleObject;
    Ref<DragRotateDecorationObject> DragRotateObject;

protected:
    void OnCreated() override;

private:
    void DragBegin();
    void EnableHandles(bool moveAndScale, bool turnAndTap);
    void AvatarDisableCallback();
    void Reattach();
    void PlayAsDefault(const std::string& clipName);
    void SetTouchBox(int avatarAnimationIndex);
    Routine BlinkLoop();

    Ref<AvatarPartsController> _partsController;
    Ref<ClipPlayer> _animation;
    Ref<Button> _button;
    Ref<Node> _offsetPositionTransform, _scaleTransform;
    Ref<WidgetRect> _portraitRect;
    Vec2 _maleDefaultDragSizedelta{64, 174}, _feMaleDefaultDragSizedelta{64, 161};
    /// Dress, hand, bag, shoes.
    std::vector<std::shared_ptr<const Clip>> _partsEquipMotionClips;
    bool _isStageAvatar = false;

    EquipSkinColorInfo _equipSkinColor;
    AvatarHandle _wrapper;
    Ref<Node> _parentTransform, _rotationGuideRect;
    int _animationIndex = 0;
    bool _isBlink = false, _holdsEyesOpen = false;
    RoutineHandle _blinking;

    REFLECTED(AvatarController)
};

}  // namespace Lumo
