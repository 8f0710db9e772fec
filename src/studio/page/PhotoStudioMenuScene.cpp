/*
 * Runs the photo studio page of the hub. Initialize places the page and switches the avatar, then
 * a routine shows the studio, poses the main avatar and opens the item menu. After that the menu
 * is open or folded: touching the avatar folds it, the toggle button flips it, and opening it
 * reloads the list of the current tab. Leaving, resetting and being disabled all pass through
 * ClearStage, which removes the placed items and gives the background back if the studio still
 * holds it.
 */
#include "studio/page/PhotoStudioMenuScene.h"

#include "avatar/MainSceneAvatarController.h"
#include "core/CommonUtility.h"
#include "core/Waits.h"
#include "data/saves/OffLineDataManager.h"
#include "data/text/LanguageUtility.h"
#include "delivery/analytics/AnalyticsEventLog.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/input/PointerRelay.h"
#include "studio/page/PhotoStudioObject.h"
#include "studio/page/PhotoStudioScaleUI.h"
#include "studio/pickers/PhotoStudioBgScrollController.h"
#include "studio/pickers/PhotoStudioCharacterSoltScrollController.h"
#include "studio/pickers/PhotoStudioDecoScrollContoller.h"
#include "studio/pickers/PhotoStudioMotionScrollContoller.h"
#include "studio/setups/PhotoStudioDecorationSaveScrollController.h"
#include "studio/sharing/PhotoStudioCaptureUI.h"
#include "studio/stage/DecorationBGController.h"
#include "studio/stage/DecorationItemManager.h"
#include "studio/stage/DecorationUIListController.h"
#include "ui/hub/BackgroundPatten.h"
#include "ui/hub/Hub.h"
#include "ui/messages/MessageBoxUtility.h"

namespace Lumo {

namespace {

constexpr float MinAvatarScale = 1, MaxAvatarScale = 10;
/// By then the rig has been placed, and has taken the first pose of its motion.
constexpr int FramesUntilStill = 2;

// A drag brings the delete area along and a tap does not; the rotation and scale groups come with
// both.
void ShowAvatarControls(bool withDeleteArea) {
    PhotoStudioObject::Instance()->EnableUI(true, withDeleteArea, true, true);
    DecorationItemManager::Instance()->PhotoStudioScaleUI().SetSclaeUI(true, true, nullptr, MinAvatarScale,
                                                                       MaxAvatarScale, true);
}

}  // namespace

DESCRIBE(PhotoStudioMenuScene, MenuSceneBase) {
    MEMBERS(_subCanvasObj, _avatarTransform, _photoStudioTopLayerGroupObj, _photoStudioButtomScrollMenuGroupObj,
            _photoStudioAvatarObj, _photoStudioCaptureUI, _bottomUI, _scrollControllObjs, _toggles,
            EnableButtomScrollMenu, OnClickBackMain, OnClickReset, OnClickSave, OnClickPhotoMenu,
            OnClickToggleMenuEnable, OnClickToggleMenuCloseUI);
}

void PhotoStudioMenuScene::OnCreated() {
    SceneSingleton::OnCreated();
    ListenToAvatar();
    SetActive(false);
    ShowStudio(false);
}

void PhotoStudioMenuScene::ListenToAvatar() {
    AvatarController::StudioDragBegan.Add(this, [this] {
        FoldMenu();
        ShowAvatarControls(true);
    });
    // The end of a drag takes away only the delete area, so the rotation and scale groups stay for
    // further adjusting.
    AvatarController::StudioDragEnded.Add(this, [this] {
        EnableBottomUI(true);
        PhotoStudioObject::Instance()->EnableDeleteUI(false);
    });
    AvatarController::StudioTapped.Add(this, [this] {
        FoldMenu();
        EnableBottomUI(true);
        ShowAvatarControls(false);
    });
}

void PhotoStudioMenuScene::Initialize(Node& parent) {
    const auto avatars = MainSceneAvatarController::Instance();
    if (AvatarController* rig = avatars->Avatar()) rig->SetIsBlink(true);
    PlaceUnder(parent);
    avatars->SetAvatar(MainType::Deco);
    StartRoutine(InitMenu());
}

Routine PhotoStudioMenuScene::InitMenu() {
    // Set before the first wait, so that leaving while the routine is still waiting also gives the
    // background back.
    _holdsStage = true;
    if (const auto pattern = BackgroundPatten::Instance()) pattern->PlayPatten(false);
    AnalyticsEventLog::LogEvent(AnalyticsEvent::main_tap_photostudio);
    co_await WaitSecond::EndOfFrame;

    ShowStudio(true);
    PhotoStudioCharacterSoltScrollController::Instance()->LoadData(
        PhotoStudioCharacterSoltScrollController::MenuType::Normal);
    const LocalCharacter& mainAvatar = OffLineDataManager::Instance().CharacterInfo().MainUserAvatar;
    // An empty parts list means the default parts. When no main avatar is set nothing is posed,
    // but the menu still opens.
    if (mainAvatar.IsSet()) Pose(mainAvatar, mainAvatar.PartsList.empty(), _avatarTransform, false);
    // The call below flips the state, so it must start from false to open the menu. After a reset
    // with the menu open, it would fold instead.
    _bottomMenuState = false;
    OnClickToggleMenuEnable();
}

void PhotoStudioMenuScene::Pose(const LocalCharacter& character, bool isDefaultParts, Node* stand,
                                bool isAlwaysChangeAvatar) {
    const auto avatars = MainSceneAvatarController::Instance();
    avatars->SetCharacterDecoration({.characterIndex = character.CharacterIndex,
                                     .gender = character.Gender,
                                     .isDefaultParts = isDefaultParts,
                                     .mainmenuAvatarTransform = stand,
                                     .skinColorIndex = character.SkinColorIndex,
                                     .partsList = character.PartsList,
                                     .motionIndex = 0,
                                     .springActive = false,
                                     .isBlinlEye = true,
                                     .isAlwaysChangeAvatar = isAlwaysChangeAvatar});
    // The motion serves only to give a pose: it is stopped after FramesUntilStill frames, and the
    // rig then holds still. Without a rig there is nothing to stop.
    AvatarController* rig = avatars->Avatar();
    if (rig) CommonUtility::Invoke([rig] { rig->AvatarAnimation().Stop(); }, FramesUntilStill, rig);
}

void PhotoStudioMenuScene::OnDisabled() {
    MenuSceneBase::OnDisabled();
    Clear();
}

void PhotoStudioMenuScene::Clear() {
    isActive = false;
    ShowStudio(false);
    ClearStage();
}

void PhotoStudioMenuScene::ShowStudio(bool show) {
    CommonUtility::SetActive(_subCanvasObj, show);
    CommonUtility::SetActive(_photoStudioAvatarObj, show);
}

void PhotoStudioMenuScene::ClearStage() {
    // This also runs when the page is disabled, at a time when either singleton may be absent, so
    // both are tested.
    if (const auto items = DecorationUIListController::Instance()) items->DeleteItemAll();
    const auto background = DecorationBGController::Instance();
    // The flag is taken down as it is read, so repeated calls give the background back once. It
    // goes down even when there is no background controller.
    if (std::exchange(_holdsStage, false) && background) background->PhotoStudioOutBg();
}

// Unlike the toggle button this sets the state instead of flipping it, so touching the stage again
// leaves the menu folded.
void PhotoStudioMenuScene::FoldMenu() {
    _bottomMenuState = false;
    EnableButtomScrollMenu(false);
}

void PhotoStudioMenuScene::EnableButtomScrollMenu(bool enable) {
    _photoStudioTopLayerGroupObj->SetActive(enable);
    _photoStudioButtomScrollMenuGroupObj->SetActive(enable);
    if (!enable) return;
    // Every list is hidden before the current one is loaded, so the list of an earlier tab does
    // not stay behind it. The tabs are unlocked because OnClickSave may have locked them.
    OffScrollController();
    SetToggles(true);
    LoadCurrentList();
}

void PhotoStudioMenuScene::LoadCurrentList() const {
    using Characters = PhotoStudioCharacterSoltScrollController;
    // Stickers and speech bubbles share one list controller and differ only in the thumbnail type
    // they ask for. A value outside the enum loads nothing.
    switch (_photoStudioMenuType) {
        case PhotoStudioMenuType::AVATAR: return Characters::Instance()->LoadData(Characters::MenuType::Normal);
        case PhotoStudioMenuType::BG: return PhotoStudioBgScrollController::Instance()->LoadData();
        case PhotoStudioMenuType::MT: return PhotoStudioMotionScrollContoller::Instance()->LoadData();
        case PhotoStudioMenuType::UI:
            return PhotoStudioDecoScrollContoller::Instance()->LoadData(ThumbnailType::Decoration_2D);
        case PhotoStudioMenuType::SPEECH:
            return PhotoStudioDecoScrollContoller::Instance()->LoadData(ThumbnailType::SpeechBubble);
    }
}

void PhotoStudioMenuScene::EnableBottomUI(bool enable) {
    _bottomUI->SetActive(enable);
}

void PhotoStudioMenuScene::OffScrollController() {
    CommonUtility::SetActive(_scrollControllObjs, false);
}

void PhotoStudioMenuScene::SetToggles(bool enable) {
    for (const Ref<Toggle>& toggle : _toggles) {
        toggle->SetInteractable(enable);
        // Not every tab needs a relay; where there is one, it is locked and unlocked together with
        // the toggle.
        if (auto* relay = toggle->Get<PointerRelay>()) relay->SetEnabled(enable);
    }
}

void PhotoStudioMenuScene::OnClickBackMain() {
    AnalyticsEventLog::LogEvent(AnalyticsEvent::photostudio_btn_home);
    // The answer comes later, when the page may be gone, so the callback holds a Ref and tests it.
    // A confirmation is logged either way.
    MessageBoxUtility::MessageBoxConfirmCancel(
        LanguageUtility::GetDescription("DECORATION_MAIN_MOVE"),
        [page = Ref(this)] {
            AnalyticsEventLog::LogEvent(AnalyticsEvent::photostudio_pop_main_btn_confirm);
            if (!page) return;
            page->ShowStudio(false);
            Hub::MoveTo(MainType::Main);
            // If the move has already disabled the page, the stage was cleared on the way; this
            // second call then finds _holdsStage false and leaves the background alone.
            page->ClearStage();
        },
        [] { AnalyticsEventLog::LogEvent(AnalyticsEvent::photostudio_pop_main_btn_cancel); },
        [] { AnalyticsEventLog::LogEvent(AnalyticsEvent::photostudio_pop_main_btn_close); });
}

void PhotoStudioMenuScene::OnClickReset() {
    // The event is logged when the player confirms, not when the button is tapped.
    const auto reset = [page = Ref(this)] {
        AnalyticsEventLog::LogEvent(AnalyticsEvent::photostudio_btn_reset);
        if (!page) return;
        // The stage is given back first, since InitMenu takes it over again and raises _holdsStage
        // anew.
        page->ClearStage();
        page->StartRoutine(page->InitMenu());
    };
    MessageBoxUtility::MessageBoxConfirmCancel(LanguageUtility::GetDescription("DECORATION_ALL_DELETE"), reset);
}

void PhotoStudioMenuScene::OnClickSave() {
    AnalyticsEventLog::LogEvent(AnalyticsEvent::photostudio_btn_save);
    OffScrollController();
    // The tabs stay locked beside the save list until EnableButtomScrollMenu(true) unlocks them.
    SetToggles(false);
    PhotoStudioDecorationSaveScrollController::Instance()->LoadData();
}

void PhotoStudioMenuScene::OnClickPhotoMenu() {
    // The state is left as the opposite of what was showing, because OnClickToggleMenuEnable flips
    // it again and so restores the earlier layout. An open menu is stored as false and opens
    // again; a folded one is stored as true and comes back folded, with the bottom bar.
    _bottomMenuState = !_bottomMenuState;
    EnableButtomScrollMenu(false);
    _photoStudioCaptureUI->GetNode().SetActive(true);
}

void PhotoStudioMenuScene::OnClickToggleMenuEnable() {
    // The old state drives every switch below. If the menu was open, the bottom bar appears, the
    // menu hides and the state becomes false; if it was folded, the reverse happens. The capture
    // controls are hidden both ways.
    const bool wasOpen = _bottomMenuState;
    EnableBottomUI(wasOpen);
    EnableButtomScrollMenu(!wasOpen);
    PhotoStudioObject::Instance()->EnableUI(wasOpen, false, false, false);
    _bottomMenuState = !wasOpen;
    _photoStudioCaptureUI->GetNode().SetActive(false);
}

}  // namespace Lumo
