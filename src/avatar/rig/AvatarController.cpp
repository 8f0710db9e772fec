/*
 * Drives one doll: its parts controller dresses it and knows its gender, its clip player moves it,
 * and its drag handles place, size and turn it. The class itself keeps the skin colour row, the
 * motion index and the blink flags, and AsCharacter joins these with the worn items into a record
 * that can be saved or compared. OnCreated ties the move handle's callbacks to the studio events
 * and to the undressing and hiding of a pooled doll. Code that needs the handles first checks for
 * a stage avatar or for the handle itself.
 */
#include "avatar/rig/AvatarController.h"

#include <algorithm>

#include "avatar/catalogue/AvatarAnimationUtility.h"
#include "avatar/catalogue/PartsUtility.h"
#include "avatar/catalogue/SkinColorUtility.h"
#include "core/CommonUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/SpringDynamics.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/WidgetRect.h"
#include "engine/widgets/controls/Button.h"
#include "ui/drag/DragMoveDecorationObject.h"
#include "ui/drag/DragRotateDecorationObject.h"
#include "ui/drag/DragScaleDecorationObject.h"
#include "ui/hub/Hub.h"

namespace Lumo {
namespace {

/// The motions of putting something on, in the order of a rig's clips, and the numbers in their names.
constexpr std::pair<PartsMotionType, const char*> EquipMotions[] = {{PartsMotionType::Dress, "0002"},
                                                                    {PartsMotionType::Hand, "0006"},
                                                                    {PartsMotionType::Bag, "0007"},
                                                                    {PartsMotionType::Shoese, "0004"}};
/// Just long enough that the doll does not jump from one pose to the next.
constexpr float EquipFadeSeconds = 0.15f;

// A rig without a colour row reports 0, so 0 and 10 must count as one colour both when comparing
// and when setting; 7 stays 7.
int SkinOrDefault(int index) {
    return index == 0 ? 10 : index;
}

}  // namespace

DESCRIBE(AvatarController, CommonBehaviour) {
    MEMBERS(_partsController, _animation, DragMoveObject, DragScaleObject, DragRotateObject, _button,
            _offsetPositionTransform, _scaleTransform, _portraitRect, _maleDefaultDragSizedelta,
            _feMaleDefaultDragSizedelta, _partsEquipMotionClips, _isStageAvatar, OnClickAvatar);
}

int EquipSkinColorInfo::Index() const {
    return skinColorData ? skinColorData->Index : 0;
}

bool IsSameLook(const LocalCharacter& a, const LocalCharacter& b) {
    // Gender, motion and character index are not compared. Duplicates count: {3, 5} matches {5,
    // 3}, but {3, 3, 5} does not match {3, 5, 5}.
    return SkinOrDefault(a.SkinColorIndex) == SkinOrDefault(b.SkinColorIndex) &&
           std::is_permutation(a.PartsList.begin(), a.PartsList.end(), b.PartsList.begin(), b.PartsList.end());
}

void AvatarController::OnCreated() {
    // A stage avatar has no handles to subscribe to.
    if (_isStageAvatar) return;
    DragMoveObject->DragBeginCallback.Add(this, [this] { DragBegin(); });
    DragMoveObject->DragEndCallback.Add(this, [] { StudioDragEnded.Raise(); });
    DragMoveObject->DeleteCallback.Add(this, [this] { AvatarDisableCallback(); });
}

ClipPlayer& AvatarController::AvatarAnimation() const {
    return *_animation;
}

std::vector<int> AvatarController::CurrentPartsIndexList() const {
    std::vector<int> indices;
    for (const EquipPartsInfo& worn : _partsController->GetEquipPartsList()) indices.push_back(worn.partsData->Index);
    return indices;
}

LocalCharacter AvatarController::AsCharacter(int characterIndex) const {
    return {characterIndex, Gender(), CurrentPartsIndexList(), _animationIndex, _equipSkinColor.Index()};
}

std::vector<EquipPartsInfo> AvatarController::GetEquippartsController(Parts parts) const {
    return _partsController->GetEquipPartsController(parts);
}

bool AvatarController::IsCheckPrevAvatarChange() const {
    const LocalCharacter& mainAvatar = OffLineDataManager::Instance().CharacterInfo().MainUserAvatar;
    return !mainAvatar.IsSet() || !IsSameLook(mainAvatar, AsCharacter());
}

void AvatarController::EquipParts(int partsIndex, bool isDressroom, PartsMotionType partsMotionType) {
    _partsController->SetEquip(partsIndex);
    // Asked after SetEquip, so that an item which did not go on gets no motion.
    if (isDressroom && IsEquipParts(partsIndex)) EquipMotion(partsMotionType);
}

void AvatarController::RemoveParts(int partsIndex) {
    _partsController->RemoveParts(partsIndex, true);
}

void AvatarController::RemoveSetParts() {
    // Removing an item changes the worn list, so the loop runs over a copy.
    for (const EquipPartsInfo& worn : std::vector(_partsController->GetEquipPartsList()))
        if (worn.partsData->IsSetParts()) RemoveParts(worn.partsData->Index);
}

void AvatarController::SetSkinColor(int index) {
    // Converted before the comparison, or a request for 0 would set the colour 10 again on a doll
    // that already wears it.
    index = SkinOrDefault(index);
    if (IsEquipSkinColor(index)) return;
    _equipSkinColor.skinColorData = SkinColorUtility::GetSkinColorInfo(index);
    _partsController->SetSkinColor(SkinColorUtility::GetSkinColor(index));
}

void AvatarController::SetAnimation(int avatarAnimationIndex) {
    // Kept even if the motion cannot be played, so AsCharacter reports the index that was asked
    // for.
    _animationIndex = avatarAnimationIndex;
    SetTouchBox(avatarAnimationIndex);
    const std::string name = AvatarAnimationUtility::GetAvatarAnimationName(avatarAnimationIndex).value_or("");
    if (name.empty()) return PlayAsDefault(IdleClipName());
    // A clip is added under its name the first time and found by that name afterwards.
    if (!_animation->FindClip(name))
        _animation->AddClip(AvatarAnimationUtility::GetAvatarAnimation(avatarAnimationIndex), name);
    // Looked up again because the adding may have failed; then the doll goes on with its present
    // motion and default clip.
    if (_animation->FindClip(name)) PlayAsDefault(name);
}

void AvatarController::SetTouchBox(int avatarAnimationIndex) {
    if (_isStageAvatar) return;
    Vec2 box = Gender() == Lumo::Gender::Male ? _maleDefaultDragSizedelta : _feMaleDefaultDragSizedelta;
    const AvatarAnimationCSVData* row = AvatarAnimationUtility::GetAvatarAnimationInfo(avatarAnimationIndex);
    // Both sizes must be set to replace the gender's default: with a row of 80 by 0, a male doll
    // keeps the default 64 by 174.
    if (row && row->DragWidth != 0 && row->DragHeight != 0) box = {row->DragWidth, row->DragHeight};
    DragMoveObject->SetDragSizeDelta(box.x, box.y);
}

// It poses at once, so that a rig which is stopped right away does not stand as it was modelled.
void AvatarController::PlayAsDefault(const std::string& clipName) {
    _animation->SetDefaultClip(clipName);
    _animation->Play();
    _animation->Advance(0);
}

void AvatarController::PlayIdleAnimation() {
    _animation->Stop();
    PlayAsDefault(IdleClipName());
}

void AvatarController::EquipMotion(PartsMotionType motionType) {
    // The position in the table also picks the clip, so the table and the rig's clip list must
    // keep the same order. For a female doll, Hand is entry 1 and plays clip 1 as "q_f_0006". A
    // motion type that is not in the table does nothing.
    for (size_t i = 0; i < std::size(EquipMotions); ++i) {
        if (EquipMotions[i].first != motionType) continue;
        const std::string name =
            std::string(Gender() == Lumo::Gender::Female ? "q_f_" : "q_m_") + EquipMotions[i].second;
        if (i < _partsEquipMotionClips.size()) _animation->AddClip(_partsEquipMotionClips[i], name);
        // If the clip cannot be played, for example because the rig's list is too short, the doll
        // goes straight to its idle motion.
        if (!_animation->CrossFade(name, EquipFadeSeconds)) return PlayIdleAnimation();
        _animation->Queue(IdleClipName());
    }
}

std::string AvatarController::IdleClipName() const {
    return Gender() == Lumo::Gender::Male ? "animation_m_idle01" : "animation_f_idle01";
}

void AvatarController::BlinkEyes() {
    // The old loop ends first, or two loops would blink the same eyes.
    _blinking.Stop();
    _blinking = StartRoutine(BlinkLoop());
}

Routine AvatarController::BlinkLoop() {
    // A loop that starts in the photo studio holds the eyes open there until SetIsBlink(false); on
    // other pages this flag has no effect.
    if (Hub::IsShowing(MainType::Deco)) _isBlink = true;
    for (;;) {
        // Worked out anew on each pass, so a change of page or flag can take up to 3.5 seconds to
        // show.
        const bool staysOpen = _holdsEyesOpen || (_isBlink && Hub::IsShowing(MainType::Deco));
        staysOpen ? _partsController->StopBlinkEye() : _partsController->BlinkEye();
        co_await WaitSecond::Get(Random::Range(1.2f, 3.5f));
    }
}

void AvatarController::HoldEyesOpen(bool hold) {
    _holdsEyesOpen = hold;
    // The loop may be in the middle of its wait, so the eyes are stopped here at once. Letting go
    // waits for the loop's next pass.
    if (hold) _partsController->StopBlinkEye();
}

void AvatarController::Initialized() {
    SpringDynamics().Reset();
}

void AvatarController::SetParent(Node* parentTransform, Vec3 pos, float zValue, float scale) {
    _parentTransform = parentTransform;
    // Comes before the position and scale, which are relative to the new parent. With a null
    // parent the doll stays under its present one, but is still placed and scaled.
    Reattach();
    GetNode().SetLocalPosition({Vec2(GetNode().LocalPosition()), zValue});
    SetCurrentPosition(pos);
    GetNode().SetLocalScale(Vec3(scale));
}

// Taps and drags call this too, so a doll that is touched returns to the parent it was given and
// comes in front of its siblings.
void AvatarController::Reattach() {
    if (!_parentTransform) return;
    GetNode().SetParent(_parentTransform);
    GetNode().MoveToFront();
}

void AvatarController::SetAvatarLayer(const Node* parent) {
    if (parent) GetNode().SetLayerInTree(parent->Layer());
}

// Without a handle the getters give neutral values and the setters do nothing, so callers need not
// treat a stage avatar differently.
Vec3 AvatarController::CurrentPosition() const {
    return DragMoveObject ? DragMoveObject->CurrentPosition() : Vec3(0);
}

void AvatarController::SetCurrentPosition(Vec3 position) {
    if (DragMoveObject) DragMoveObject->SetPosition(position);
}

Vec3 AvatarController::CurrentScale() const {
    return DragScaleObject ? DragScaleObject->CurrentScale() : Vec3(1);
}

void AvatarController::SetCurrentScale(Vec3 scale) {
    if (DragScaleObject) DragScaleObject->SetScale(scale);
}

Quat AvatarController::CurrentRotate() const {
    return DragRotateObject ? DragRotateObject->CurrentRotation() : Quat(1, 0, 0, 0);
}

void AvatarController::SetCurrentRotate(const Quat& rotation) {
    if (DragRotateObject) DragRotateObject->SetRotation(rotation);
}

void AvatarController::EnableDragComponent(bool enable) {
    EnableHandles(enable, enable);
}

void AvatarController::EnableDragRotateComponent(bool enable) {
    // True gives (false, true) and false gives (true, false), so false does not switch everything
    // off: moving and scaling stay on. To turn off all the handles, use
    // EnableDragComponent(false).
    EnableHandles(!enable, enable);
}

void AvatarController::EnableHandles(bool moveAndScale, bool turnAndTap) {
    if (_isStageAvatar) return;
    DragMoveObject->SetEnabled(moveAndScale);
    DragScaleObject->SetEnabled(moveAndScale);
    DragRotateObject->SetEnabled(turnAndTap);
    _button->SetInteractable(turnAndTap);
}

void AvatarController::OnClickAvatar() {
    Reattach();
    if (Hub::IsShowing(MainType::Deco)) StudioTapped.Raise();
    if (Hub::IsShowing(MainType::Main)) _animation->Rewind();
}

void AvatarController::DragBegin() {
    Reattach();
    CommonUtility::SetActive(_rotationGuideRect, false);
    if (Hub::IsShowing(MainType::Deco)) StudioDragBegan.Raise();
}

void AvatarController::AvatarDisableCallback() {
    // A doll that did not come from a pool is left as it is. The handle is kept here, so IsTaken
    // stays true until ReleaseObject.
    if (!IsTaken()) return;
    RemoveAllParts();
    GetNode().SetActive(false);
}

void AvatarController::ReleaseObject() {
    // The member is emptied before the release, so a repeated or nested call finds null and cannot
    // give the doll back twice.
    if (const AvatarHandle handle = std::exchange(_wrapper, nullptr)) handle->Release();
}

}  // namespace Lumo
