/*
 * Keeps a doll for each of the hub, the dressing room and the photo studio, and dresses, places,
 * zooms and photographs the one in use. `SetAvatar` has to choose a doll first, for the other
 * methods do little or nothing without one. An outfit goes from the saved record to the doll
 * through `Dress`, and back through `ApplyCharacterParts` for the main avatar or
 * `CaptureCharacter` for a new stored character. Part of the placing waits for the next frame, and
 * a capture reports its end through a callback.
 */
#include "avatar/MainSceneAvatarController.h"

#include "avatar/catalogue/PartsUtility.h"
#include "avatar/rig/AvatarManager.h"
#include "core/CommonUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "delivery/analytics/AnalyticsEventLog.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/SpringDynamics.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "ui/capture/CaptureScreenShotUtility.h"
#include "ui/messages/MessageBoxUtility.h"

namespace Lumo {
namespace {

constexpr float ZoomSeconds = 0.2f;
const Quat FacingFront(1, 0, 0, 0);

LocalCharacterInfoData& Characters() {
    return OffLineDataManager::Instance().CharacterInfo();
}

/// Finishes a character that has just been put into the record.
void Store(const LocalCharacter& character) {
    Characters().LoadCharacterThumbnail(character.Gender, character.CharacterIndex);
    OffLineDataManager::Instance().SaveCharacterInfoData();
}

}  // namespace

DESCRIBE(MainSceneAvatarController, CommonBehaviour) {
    MEMBERS(_dressroomCaptureParent, _defaultCharacterScale, _defaultCharacterPosY, _dressroomAvatarScale,
            _dressroomAvatarPosition, _dressroomAvatarShoseScale, _dressroomAvatarShosePosition, _baseAvatarPosition,
            _maleFaceOffset, _gender);
}

void MainSceneAvatarController::OnCreated() {
    SceneSingleton::OnCreated();
    _gender = StoredGender();
}

// Anything in the record but male or female gives `DefaultGender`, so `_gender` does not start
// from an unset value.
Gender MainSceneAvatarController::StoredGender() {
    const Gender stored = Characters().MainUserAvatar.Gender;
    return stored == Gender::Male || stored == Gender::Female ? stored : DefaultGender;
}

// Gives the address of the page's slot, not the doll in it, so that `SetAvatar` can fill an empty
// one. Null means that the page has no doll.
Ref<AvatarController>* MainSceneAvatarController::RigOf(MainType page) {
    switch (page) {
        case MainType::Main: return &_mainObject;
        case MainType::DressRoom: return &_dressRoomObject;
        case MainType::Deco: return &_photoStudioObject;
        default: return nullptr;
    }
}

// A page without a slot leaves the doll in use as it was. A doll is taken on the first visit and
// reused on later ones, so the listener is added once for each doll taken.
void MainSceneAvatarController::SetAvatar(MainType page) {
    Ref<AvatarController>* rig = RigOf(page);
    if (!rig) return;
    if (!*rig && _gender != Gender::None) {
        *rig = AvatarManager::Instance()->GetAvatar(_gender)->Value();
        (*rig)->PartsController().OutfitChanged.Add(this, [this] { RefreshIsChanged(); });
    }
    _avatarObject = *rig;
}

void MainSceneAvatarController::ReleaseCharacterObject() {
    _avatarObject = nullptr;
    for (Ref<AvatarController>* page : {&_mainObject, &_dressRoomObject, &_photoStudioObject}) {
        // The slot is emptied and the listener removed before the doll is released, so that no
        // outfit change during or after the release comes back to this controller.
        const Ref<AvatarController> rig = std::exchange(*page, nullptr);
        if (!rig) continue;
        rig->PartsController().OutfitChanged.Remove(this);
        rig->ReleaseObject();
    }
}

void MainSceneAvatarController::SetCharacterDecoration(const Dressing& dressing) {
    _currentCharacterIndex = dressing.characterIndex;
    if (!Avatar()) return;
    Avatar()->GetNode().SetActive(true);
    _photoStudioAvatarinfo = {0, Avatar()};
    // Queued ahead of the early return below, so that a doll that keeps its outfit is still moved
    // to its new stand.
    NextFrame(
        [this, stand = Ref(dressing.mainmenuAvatarTransform), isBlinlEye = dressing.isBlinlEye](AvatarController& rig) {
            Stand(rig, stand);
            if (isBlinlEye) rig.BlinkEyes();
        });
    // Returning here also leaves the motion and the springs as they were. `isAlwaysChangeAvatar`
    // forces the full dressing.
    if (!dressing.isAlwaysChangeAvatar && !Avatar()->IsCheckPrevAvatarChange()) return;
    Dress(dressing.isDefaultParts, dressing.partsList, dressing.skinColorIndex);
    Avatar()->SetAnimation(dressing.motionIndex);
    Avatar()->SpringDynamics().SetSimulating(dressing.springActive);
}

void MainSceneAvatarController::ShowCharacter(const LocalCharacter& character, Node* stand, bool isAlwaysChangeAvatar) {
    SetCharacterDecoration({.characterIndex = character.CharacterIndex,
                            .gender = character.Gender,
                            .isDefaultParts = false,
                            .mainmenuAvatarTransform = stand,
                            .skinColorIndex = character.SkinColorIndex,
                            .partsList = character.PartsList,
                            .motionIndex = character.MotionIndex,
                            .springActive = true,
                            .isBlinlEye = true,
                            .isAlwaysChangeAvatar = isAlwaysChangeAvatar});
}

void MainSceneAvatarController::SetCharacterPhotoStudio(int characterIndex, Gender, bool isDefaultParts,
                                                        Node* mainmenuAvatarTransform, int skinColorIndex, Vec3 scale,
                                                        Vec3 position, Quat rotation, const std::vector<int>& partsList,
                                                        int motionIndex) {
    _currentCharacterIndex = characterIndex;
    if (!Avatar()) return;
    // An empty parts list means that nobody is shown: the doll is hidden and the rest is skipped.
    Avatar()->GetNode().SetActive(!partsList.empty());
    if (partsList.empty()) return;
    Dress(isDefaultParts, partsList, skinColorIndex);
    Avatar()->SetAnimation(motionIndex);
    Avatar()->SpringDynamics().SetSimulating(false);
    _photoStudioAvatarinfo = {0, Avatar()};
    // The motion is set now and stopped a frame later, after the doll has been placed, so that it
    // stands still for the studio.
    NextFrame([=, stand = Ref(mainmenuAvatarTransform)](AvatarController& rig) {
        rig.SetParent(stand, position, 0, 1);
        rig.SetCurrentScale(scale);
        rig.SetCurrentRotate(rotation);
        rig.AvatarAnimation().Stop();
    });
}

void MainSceneAvatarController::SetDressRoomAvatarPosition(Gender gender, Node* dreesroomMenuAvatarTransform) {
    // The flag is cleared without raising `IsChangedSet`. `_isDressRoom` is what lets
    // `RefreshIsChanged` pass outfit changes on; while it is false they are ignored.
    _isChanged = false;
    _isDressRoom = true;
    _currentCharacterIndex = Characters().GetNextCharacterIndex(gender);
    if (!Avatar()) return;
    Avatar()->GetNode().SetActive(true);
    Stand(*Avatar(), dreesroomMenuAvatarTransform);
    Avatar()->SetAnimation(0);
    // A doll that reports a change goes back to the outfit of the main record.
    if (const LocalCharacter& mainAvatar = Characters().MainUserAvatar; Avatar()->IsCheckPrevAvatarChange())
        Dress(false, mainAvatar.PartsList, mainAvatar.SkinColorIndex);
    Avatar()->BlinkEyes();
    NextFrame([](AvatarController& rig) { rig.SpringDynamics().SetSimulating(true); });
}

// The caller must have checked that there is a doll. With `isDefaultParts` the list is not read
// and may be empty; the skin colour is set either way.
void MainSceneAvatarController::Dress(bool isDefaultParts, const std::vector<int>& partsList, int skinColorIndex) {
    isDefaultParts ? Avatar()->SetDefaultPartsAll() : Avatar()->EquipPartsList(partsList);
    Avatar()->SetSkinColor(skinColorIndex);
}

void MainSceneAvatarController::Stand(AvatarController& rig, Node* stand) const {
    rig.SetParent(stand, {0, _defaultCharacterPosY, 0}, 0, 1);
    rig.GetNode().SetLocalPosition(Vec3(0));
    rig.SetCurrentScale(Vec3(_defaultCharacterScale));
    rig.SetCurrentRotate(FacingFront);
    // `Initialized` comes last, when the parent, position, scale and rotation are the ones the
    // doll is to keep.
    rig.Initialized();
}

void MainSceneAvatarController::NextFrame(std::function<void(AvatarController&)> action) {
    // The doll is captured now rather than looked up later, so that a change of page within the
    // frame does not turn the action on another doll. One released in the meantime is passed over
    // by `IsTaken`.
    const auto whileTaken = [rig = _avatarObject, action = std::move(action)] {
        if (rig && rig->IsTaken()) action(*rig);
    };
    CommonUtility::Invoke(whileTaken, InvokeDelayType::NextFrame, this);
}

// Listeners are told on every call, even when the value is the same as before.
void MainSceneAvatarController::SetIsChanged(bool isChanged) {
    _isChanged = isChanged;
    IsChangedSet.Raise(isChanged);
}

void MainSceneAvatarController::RefreshIsChanged() {
    if (_isDressRoom && Avatar()) SetIsChanged(Avatar()->IsCheckPrevAvatarChange());
}

void MainSceneAvatarController::CategorySelectCharacterMove(ZoomType zoom) {
    // Both tweens are dropped before new ones start, or two quick choices of category would pull
    // the same nodes two ways. `ZoomType::None` does only this.
    Tweens::Clear(moveTween);
    Tweens::Clear(scaleTween);
    if (!Avatar() || zoom == ZoomType::None) return;
    const bool isUpper = zoom == ZoomType::Upper;
    const Vec3 scale = isUpper ? _dressroomAvatarScale : _dressroomAvatarShoseScale;
    Vec3 position = isUpper ? _dressroomAvatarPosition : _dressroomAvatarShosePosition;
    // Only the upper close-up is shifted for a male doll; the other view has one position for both
    // genders.
    if (isUpper && _gender == Gender::Male) position += _maleFaceOffset;
    moveTween = &Tweens::MoveLocal(Avatar()->OffsetPositionTransform(), position, ZoomSeconds).SetEase(Ease::OutQuad);
    scaleTween = &Tweens::Scale(Avatar()->ScaleTransform(), scale, ZoomSeconds)
                      .SetEase(Ease::OutQuad)
                      .OnComplete([rig = _avatarObject] { rig->Initialized(); });
}

void MainSceneAvatarController::ResetDressRoomCharacterTransform() {
    // Stops a running zoom first, as its next step would overwrite the position and scale set
    // below.
    CategorySelectCharacterMove(ZoomType::None);
    if (!Avatar()) return;
    Avatar()->OffsetPositionTransform().SetLocalPosition(_baseAvatarPosition);
    Avatar()->ScaleTransform().SetLocalScale(Vec3(_defaultCharacterScale));
    Avatar()->Initialized();
}

void MainSceneAvatarController::EquipParts(int partsIndex, bool isDressroom, PartsMotionType motionType) {
    if (Avatar()) Avatar()->EquipParts(partsIndex, isDressroom, motionType);
}

void MainSceneAvatarController::RemoveParts(int partsIndex) {
    if (Avatar()) Avatar()->RemoveParts(partsIndex);
}

void MainSceneAvatarController::SetDefaultParts(Parts parts, int partsIndex) {
    if (!Avatar()) return;
    const PartsCSVData* row = PartsUtility::GetPartsInfo(partsIndex);
    // A part that belongs to a set takes the whole set off with it. An index without a row in the
    // table is treated as a single part.
    row && row->IsSetParts() ? Avatar()->RemoveSetParts() : Avatar()->SetDefaultParts(parts);
}

void MainSceneAvatarController::ApplyCharacterParts() {
    if (!Avatar()) return;
    const LocalCharacter dressed = Avatar()->AsCharacter();
    LocalCharacter& mainAvatar = Characters().MainUserAvatar;
    // A record not yet set gets the index -1, as in `ChangeGender`, and the doll's gender. One
    // already set keeps its index, gender and motion; only the parts and skin colour are replaced.
    if (!mainAvatar.IsSet()) mainAvatar = {-1, dressed.Gender};
    mainAvatar.PartsList = dressed.PartsList;
    mainAvatar.SkinColorIndex = dressed.SkinColorIndex;
    OffLineDataManager::Instance().SaveCharacterInfoData();
    // Runs after the record has been updated, so that the state told to listeners is worked out
    // afresh.
    RefreshIsChanged();
}

void MainSceneAvatarController::SaveCharacter(Gender) {
    // `_isSaving` stays up until the capture ends, so a second press meanwhile starts nothing.
    if (!_isSaving && Avatar()) CaptureCharacter();
}

void MainSceneAvatarController::CaptureCharacter() {
    _isSaving = true;
    _currentCharacterIndex = Characters().GetNextCharacterIndex(Avatar()->Gender());
    Avatar()->SetCurrentRotate(FacingFront);
    // The outfit is copied before the capture starts, so that what is put on while the picture is
    // being made does not get into the record.
    const auto finish = [this, saved = Avatar()->AsCharacter(_currentCharacterIndex)](bool success,
                                                                                      const std::string& error) {
        _isSaving = false;
        if (success) {
            Characters().InsetCharacter(saved.CharacterIndex, saved.Gender, saved.PartsList, saved.MotionIndex,
                                        saved.SkinColorIndex);
            // Must follow the insertion, since it loads the thumbnail and saves the record for a
            // character already in it.
            Store(saved);
            _currentCharacterIndex = Characters().GetNextCharacterIndex(saved.Gender);
            AnalyticsEventLog::LogEvent(_gender == Gender::Female ? AnalyticsEvent::character_save_female_save
                                                                  : AnalyticsEvent::character_save_male_save);
        } else {
            MessageBoxUtility::MessageBoxConfirm(error);
        }
        // Raised after a failure too, so that whoever waits for the save is released in both
        // cases.
        SaveEnded.Raise();
    };
    CaptureCurrentCharacter(finish, false);
}

void MainSceneAvatarController::CaptureCurrentCharacter(CaptureCallback callback, bool isDefaultScreenShot) {
    // An index of 0 or less, or no doll, is answered with a failure before this method returns, so
    // a callback must be ready to run at once.
    if (_currentCharacterIndex <= 0 || !Avatar()) return callback ? callback(false, "-1 Index") : void();
    const Ref<AvatarController> rig = Avatar();
    const Quat rotation = rig->CurrentRotate();
    rig->SetCurrentRotate(FacingFront);
    rig->HoldEyesOpen(true);
    rig->Initialized();
    const auto finish = [=, self = Ref(this), callback = std::move(callback)](bool success, const std::string& error) {
        // The doll and the controller are checked separately, as either may be gone when the
        // picture is done. The doll gets its blinking and rotation back even if nobody is left to
        // tell. Its springs end up on, whatever they were before the capture.
        if (rig) {
            rig->HoldEyesOpen(false);
            rig->SetCurrentRotate(rotation);
            rig->SpringDynamics().SetSimulating(true);
        }
        if (self && callback) callback(success, error);
    };
    CaptureScreenShotUtility::CaptureScreenShotLocalCharacter(rig->Gender(), _currentCharacterIndex, finish,
                                                              !isDefaultScreenShot, rig->PortraitRect());
}

Routine MainSceneAvatarController::DefaultCharacterCapture(Gender gender, int skinColorIndex) {
    if (!Avatar()) co_return;
    const int slot = Characters().GetNextCharacterIndex(gender);
    SetCharacterDecoration({.characterIndex = slot,
                            .gender = Gender::None,
                            .isDefaultParts = true,
                            .mainmenuAvatarTransform = _dressroomCaptureParent,
                            .skinColorIndex = skinColorIndex,
                            .partsList = {},
                            .motionIndex = 0,
                            .springActive = false,
                            .isBlinlEye = false,
                            .isAlwaysChangeAvatar = true});
    // The default outfit is noted before the waits below, so the record does not depend on what
    // the doll wears after them.
    const LocalCharacter first = Avatar()->AsCharacter(slot);
    // Gives the placing that `SetCharacterDecoration` left for the next frame time to happen
    // before the picture is taken.
    co_await WaitSecond::Get(0.1f);

    // The character is kept even when its picture could not be written.
    const auto isDone = std::make_shared<bool>(false);
    // The flag is shared with the callback, so it stays valid for whichever of the two lasts
    // longer. The callback may also set it at once, and then the loop does not wait at all.
    CaptureCurrentCharacter([isDone](bool, const std::string&) { *isDone = true; }, true);
    while (!*isDone) co_await Wait::NextFrame();
    Characters().AddCharacter(slot, first.Gender, first.PartsList, first.MotionIndex, first.SkinColorIndex);
    Store(first);
}

Routine MainSceneAvatarController::ChangeGender(Gender gender, int skinColorIndex) {
    // The slots must be empty before `SetAvatar` runs, or it would reuse the doll of the former
    // gender.
    ReleaseCharacterObject();
    _gender = gender;
    SetAvatar(MainType::Main);
    if (Characters().CharacterList(gender).empty()) co_await DefaultCharacterCapture(gender, skinColorIndex);
    // The capture adds nothing when there is no doll. The list is then still empty, `front` would
    // have no element to give, and the main record stays as it was.
    if (Characters().CharacterList(gender).empty()) co_return;
    const LocalCharacter& newest = Characters().CharacterList(gender).front();
    // The main avatar takes over the parts and skin colour of the list's first character, with its
    // motion set to 0.
    Characters().MainUserAvatar = {-1, gender, newest.PartsList, 0, newest.SkinColorIndex};
    OffLineDataManager::Instance().SaveCharacterInfoData();
}

}  // namespace Lumo
