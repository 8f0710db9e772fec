/*
 * Runs the dress room screen around the doll that MainSceneAvatarController holds. OpenUI places
 * the doll, remembers its gender, loads the categories for it and clears the shared changed flag;
 * whenever that flag is raised, the event turns the two Apply buttons on or off. Apply passes
 * through the ad gate, while Reset asks first and then dresses the doll from the saved main
 * avatar. Save slides the panel and the doll away for the saved characters, and AppearAction runs
 * the same two tweens backwards.
 */
#include "avatar/dress_room/DressRoomUI.h"

#include "avatar/MainSceneAvatarController.h"
#include "avatar/characters/CharacterSoltScrollController.h"
#include "avatar/dress_room/DressRoomCategoryScrollController.h"
#include "avatar/dress_room/DressRoomItemLists.h"
#include "core/CommonUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "data/text/LanguageUtility.h"
#include "delivery/analytics/AnalyticsEventLog.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/controls/Button.h"
#include "ui/layout/RectExtensions.h"
#include "ui/messages/MessageBoxUtility.h"
#include "unlocks/ads/ADGate.h"

namespace Lumo {
namespace {

/// The panel's left inset at rest.
constexpr float PanelLeft = 399.5f;
constexpr float GuideSecondsPerTurn = 4.5f;

MainSceneAvatarController& Avatars() {
    return *MainSceneAvatarController::Instance();
}

}  // namespace

DESCRIBE(DressRoomUI, CommonBehaviour) {
    MEMBERS(_categoryObj, _selectUI, _skinColorUI, _backButton, _dressRoomCategoryScrollController,
            _categoryApplyButton, _applyButton, _rotateGuideObj, _rotateGuideArrow, _avatarTransform,
            _avatarCenterTransform, _tweenBg, _room, _tweenBgOriginPositionX, _tweenMoveDistanceX, _durationTime,
            _tweenAvatarDurationTime, OnClickCategory, OnClickBack, OnClickApplyCharacter, OnClickReset, OnClickSave);
}

void DressRoomUI::OnCreated() {
    Avatars().IsChangedSet.Add(this, [this](bool isChanged) { UpdateChangeButtonState(isChanged); });
}

void DressRoomUI::OpenUI() {
    GetNode().SetActive(true);
    ShowGuideOnce();
    AvatarController* rig = Avatars().Avatar();
    // Without a doll the screen still opens, but no list is loaded and _gender keeps its earlier
    // value, at first None, which OnClickBack tests for.
    if (!rig) return;
    rig->SetRotationGuideRect(_rotateGuideObj);
    Avatars().SetDressRoomAvatarPosition(Avatars().CurrentGender(), _avatarTransform);
    _gender = rig->Gender();
    _dressRoomCategoryScrollController->LoadData(_gender);
    // Last, so that a visit starts as unchanged whatever the placing and loading did to the flag.
    Avatars().SetIsChanged(false);
}

void DressRoomUI::ShowGuideOnce() {
    LocalUserInfoData& user = OffLineDataManager::Instance().UserInfo();
    _rotateGuideObj->SetActive(!user.ShowRotationGuide());
    if (user.ShowRotationGuide()) return;
    // A whole turn ends where it began, so each restart is seamless. The tween repeats without end
    // and is kept so that Close can end it.
    rotatTween =
        &Tweens::TurnLocal(*_rotateGuideArrow, {0, 0, 1}, -360, GuideSecondsPerTurn).SetLoop(Tween::Loop::Restart);
    // Saved as soon as the guide is shown, not when the doll is turned, so the next OpenUI hides
    // the guide and returns above.
    user.SetShowRotationGuide(true);
    OffLineDataManager::Instance().SaveUserInfoData();
}

void DressRoomUI::Close() {
    GetNode().SetActive(false);
    Tweens::Clear(rotatTween);
    Avatars().SetIsDressRoom(false);
}

void DressRoomUI::UpdateChangeButtonState(bool isChanged) {
    _categoryApplyButton->SetInteractable(isChanged);
    _applyButton->SetInteractable(isChanged);
}

void DressRoomUI::OnClickBack() {
    Avatars().ResetDressRoomCharacterTransform();
    // IsItemListOpen reads the back button, so hiding it also marks the item list as closed.
    CommonUtility::SetActive({_backButton, _selectUI, _skinColorUI}, false);
    _categoryObj->SetActive(true);
    // Before the first OpenUI with a doll, or while the screen is hidden, only the panels are put
    // back and no list is loaded.
    if (_gender != Gender::None && GetNode().IsActive()) _dressRoomCategoryScrollController->LoadData(_gender);
}

void DressRoomUI::OnClickApplyCharacter() {
    // Off before the gate is asked, so that a second tap cannot count another change while the
    // first is pending. The shared flag is not touched here.
    UpdateChangeButtonState(false);
    ADGate::CountDressChange(*this, [] { Avatars().ApplyCharacterParts(); });
}

void DressRoomUI::OnClickReset() {
    MessageBoxUtility::MessageBoxConfirmCancel(
        LanguageUtility::GetDescription("DECORATION_ALL_DELETE"), [self = Ref(this)] {
            // The answer comes later, when the screen may be gone, so the reference is tested
            // before use.
            AnalyticsEventLog::LogEvent(AnalyticsEvent::fashionshow_Dressroom_btn_refresh);
            if (self) self->EquipPervParts();
        });
}

void DressRoomUI::EquipPervParts() {
    const Ref<AvatarController> rig = Avatars().Avatar();
    // A copy, so that clearing the motion below leaves the saved record as it is.
    LocalCharacter mainAvatar = OffLineDataManager::Instance().CharacterInfo().MainUserAvatar;
    if (!rig || !mainAvatar.IsSet()) return;
    // Read before ShowCharacter places the doll anew; the lambda carries these values into the
    // next frame.
    const Vec3 offset = rig->OffsetPositionTransform().LocalPosition(), scale = rig->ScaleTransform().LocalScale();
    mainAvatar.MotionIndex = 0;
    Avatars().ShowCharacter(mainAvatar, _avatarTransform, false);
    // After the placement, which comes in the next frame too.
    const auto restoreFraming = [=] {
        rig->OffsetPositionTransform().SetLocalPosition(offset);
        rig->ScaleTransform().SetLocalScale(scale);
    };
    CommonUtility::Invoke(restoreFraming, InvokeDelayType::NextFrame, rig);

    Avatars().SetIsChanged(false);
    // The lists mark what the doll wears, so they are refreshed after it is dressed. The item and
    // colour lists may not exist at this moment.
    _dressRoomCategoryScrollController->RefreshList();
    if (const auto items = DressRoomPartItemScrollController::Instance()) items->RefreshList();
    if (const auto colors = DressRoomSkinItemScrollController::Instance()) colors->RefreshList();
}

void DressRoomUI::OnClickSave() {
    TweenStretchMoveDressroomBg(1);
    TweenAvatarMove(1);
    Avatars().ResetDressRoomCharacterTransform();
    CharacterSoltScrollController::Instance()->LoadData(true);
}

void DressRoomUI::AppearAction(bool appearState) {
    if (!appearState) return;
    TweenStretchMoveDressroomBg(-1);
    TweenAvatarMove(-1);
}

void DressRoomUI::TweenStretchMoveDressroomBg(int direction) {
    // With the default values the panel goes 1000 + 360 = 1360 to the right: its left inset
    // becomes 1759.5 and its right one -1360, so it keeps its width. The tween starts from the
    // present offset, so a slide that is interrupted turns round without a jump.
    const float distance = _tweenMoveDistanceX + static_cast<float>(_tweenBgOriginPositionX);
    Tweens::Clear(_bgTween);
    _bgTween =
        &Tweens::Float(*this, _tweenBg->OffsetMax().x, direction > 0 ? distance : 0, _durationTime, [this](float x) {
            RectExtensions::SetLeft(*_tweenBg, PanelLeft + x);
            RectExtensions::SetRight(*_tweenBg, -x);
        });
    FadeRoom(direction < 0);
}

void DressRoomUI::FadeRoom(bool isShown) {
    for (const Ref<Node>& node : _room) {
        // An earlier fade is cancelled first, or two would pull the alpha in different directions.
        // The nodes stay active at alpha 0.
        Tweens::Cancel(*node);
        Tweens::GroupAlpha(*node, isShown ? 1 : 0, _durationTime);
    }
}

void DressRoomUI::TweenAvatarMove(int direction) {
    if (!Avatars().Avatar()) return;
    Node& rig = Avatars().Avatar()->GetNode();
    // The doll keeps its place on the screen while it changes parent. Its local position and scale
    // must be read after this, since they are the glide's start in the new parent's space; the end
    // is position 0 and scale 1. A doll at scale 2 is at 1.5 when the eased progress is 0.5.
    rig.SetParent(direction > 0 ? _avatarCenterTransform : _avatarTransform, true);
    Tweens::Clear(_avatarTween);
    const auto glide = [&rig, position = rig.LocalPosition(), scale = rig.LocalScale()](float progress) {
        rig.SetLocalPosition(Lerp(position, Vec3(0), progress));
        rig.SetLocalScale(Lerp(scale, Vec3(1), progress));
    };
    _avatarTween = &Tweens::Float(rig, 0, 1, _tweenAvatarDurationTime, glide).SetEase(Ease::OutQuad);
}

}  // namespace Lumo
