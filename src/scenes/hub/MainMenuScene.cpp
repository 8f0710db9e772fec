/*
 * Shows the main avatar on the hub's Main page and answers the buttons around it. Initialize
 * places the page, picks its rig and starts a routine that dresses the avatar and then stays with
 * the recommended applications until the page is disabled. The look comes from the saved
 * characters, and dressing may in turn write the main avatar into them. Changing gender goes
 * through the same dressing step, so both ways end in the same state.
 */
#include "scenes/hub/MainMenuScene.h"

#include "avatar/MainSceneAvatarController.h"
#include "avatar/characters/CharacterSoltScrollController.h"
#include "core/CommonUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "data/tables/ShowLookups.h"
#include "data/text/LanguageUtility.h"
#include "delivery/analytics/AnalyticsEventLog.h"
#include "engine/anim/SpringDynamics.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/graphics/Image.h"
#include "runway/ContentsDataManager.h"
#include "runway/ShowStart.h"
#include "runway/grades/GradePop.h"
#include "runway/grades/GradeUI.h"
#include "runway/ranking/RankingPop.h"
#include "scenes/options/OptionPop.h"
#include "scenes/promotion/AppRecommendIcon.h"
#include "ui/messages/LoadingBlockUtility.h"
#include "ui/messages/MessageBoxUtility.h"
#include "unlocks/ads/ADGate.h"

namespace Lumo {
namespace {

constexpr int FreeShowIndex = 1;
constexpr int DefaultSkinIndex = 10;
/// Hair and cloth stay still until the page has all but arrived, or its slide would fling them about.
constexpr float SpringDelay = 0.7f;

MainSceneAvatarController& Avatars() {
    return *MainSceneAvatarController::Instance();
}

}  // namespace

DESCRIBE(MainMenuScene, MenuSceneBase) {
    MEMBERS(_optionPop, _uiGroup, _subCanvas, _avatarTransform, _gradeUI, _appRecommend, _playButtonAdImage,
            _femaleSkinIndex, _maleSkinIndex);
    MEMBERS(OnClickPlayGame, OnClickOpenSetting, OnClickChangeGender, OnClickOpenAvatarSelectMenu, OnClickRecommendApp,
            OnClickRanking, OnClickeOpenGrade);
}

void MainMenuScene::Initialize(Node& parent) {
    PlaceUnder(parent);
    // The rig is chosen before the routine starts, because DressAvatar works on whichever rig is
    // current.
    Avatars().SetAvatar(MainType::Main);
    StartRoutine(InitMainMenu());
}

Routine MainMenuScene::InitMainMenu() {
    AnalyticsEventLog::LogEvent(AnalyticsEvent::main_tap_main);
    ShowControls(true);
    DressAvatar();
    // After a show it is the Runway page that counts the new fans up.
    if (!ContentsDataManager::Instance()->IsAddFan()) _gradeUI->UpdateUI(false);
    // Drops free-show cool-downs that have ended from the user record.
    OffLineDataManager::Instance().UserInfo().UpdateContetnsCoolTimeList();
    UpdateAdImage();
    // This comes last because it keeps the routine busy until Clear stops it; a step placed below
    // would wait that long.
    co_await _appRecommend->AppRecommendProcess();
}

// Three sources are tried in turn. If the main avatar is male and a female look is asked for, her
// newest saved character is used, and if she has none, a bare record with skin 10. The result is a
// copy, so later changes to the saves do not reach it.
LocalCharacter MainMenuScene::LookOnArrival(Gender gender) {
    LocalCharacterInfoData& characters = OffLineDataManager::Instance().CharacterInfo();
    if (characters.MainUserAvatar.Gender == gender) return characters.MainUserAvatar;
    if (const LocalCharacter* saved = characters.GetCharacterInfo(gender, characters.GetLastCharacterIndex(gender)))
        return *saved;
    return {.SkinColorIndex = DefaultSkinIndex};
}

void MainMenuScene::DressAvatar() {
    // Without a rig there is nothing to dress, and the main avatar in the saves stays as it is.
    const Ref<AvatarController> rig = Avatars().Avatar();
    if (!rig) return;
    LocalCharacterInfoData& characters = OffLineDataManager::Instance().CharacterInfo();
    const Gender gender = Avatars().CurrentGender();
    const int newest = characters.GetLastCharacterIndex(gender);
    const bool hasMainAvatar = characters.MainUserAvatar.Gender == gender;
    // Set in one case alone: the main avatar is of the other gender and this gender has a saved
    // character. It is then the same character that LookOnArrival returns, and it makes the rig
    // change even if it would otherwise keep its look.
    const LocalCharacter* saved = hasMainAvatar ? nullptr : characters.GetCharacterInfo(gender, newest);
    const LocalCharacter outfit = LookOnArrival(gender);
    // An empty parts list asks for the default parts. The springs start switched off here and are
    // released by the delayed call below.
    Avatars().SetCharacterDecoration({.characterIndex = newest,
                                      .gender = gender,
                                      .isDefaultParts = outfit.PartsList.empty(),
                                      .mainmenuAvatarTransform = _avatarTransform,
                                      .skinColorIndex = outfit.SkinColorIndex,
                                      .partsList = outfit.PartsList,
                                      .motionIndex = 0,
                                      .springActive = false,
                                      .isBlinlEye = true,
                                      .isAlwaysChangeAvatar = saved != nullptr});
    // Read back from the rig, so it has to follow the dressing. From now on the main avatar is of
    // this gender, and LookOnArrival returns it at its first test.
    if (!hasMainAvatar) characters.MainUserAvatar = rig->AsCharacter(-1);

    // The callback holds its own reference to the rig, so it does not depend on this page or on a
    // later choice of rig.
    CommonUtility::InvokeDelay([rig] { rig->SpringDynamics().SetSimulating(true); }, SpringDelay, rig);
    rig->SetIsBlink(false);
}

void MainMenuScene::UpdateAdImage() {
    // This can hide the image but never shows it: without a row for the free show the image stays
    // as it was.
    if (ContentsListUtility::GetContentsData(FreeShowIndex)) _playButtonAdImage->GetNode().SetActive(false);
}

void MainMenuScene::OnDisabled() {
    MenuSceneBase::OnDisabled();
    Clear();
}

void MainMenuScene::Clear() {
    ShowControls(false);
    // Ends the loop that InitMainMenu is waiting on.
    _appRecommend->Stop();
}

// Called in a pair around the photograph of a first character, with true before and false after
// it. The controls then stay hidden until InitMainMenu shows them.
void MainMenuScene::DefaultCharacterCaptureSet(bool enable) {
    Avatars().SetAvatar(MainType::Main);
    ShowControls(enable);
}

void MainMenuScene::ShowControls(bool visible) {
    _subCanvas->SetActive(visible);
    _uiGroup->SetActive(visible);
}

void MainMenuScene::OnClickPlayGame() {
    const ContentsListCSVData* show = ContentsListUtility::GetContentsData(FreeShowIndex);
    // A second tap while a show is starting does nothing, so the data handed over for the first is
    // not replaced.
    if (!show || ShowStart::IsUnderWay()) return;
    // The show and the gender are handed over first, so that they are in place when the start
    // begins.
    ContentsDataManager::Instance()->SetData(show, Avatars().CurrentGender());
    ShowStart::ContentsStart(ShowStart::From::PlayButton);
}

void MainMenuScene::OnClickOpenSetting() {
    AnalyticsEventLog::LogEvent(AnalyticsEvent::main_btn_setting);
    _optionPop->OpenePop();
}

void MainMenuScene::OnClickChangeGender() {
    AnalyticsEventLog::LogEvent(AnalyticsEvent::main_btn_select_gender);
    // The question can outlast the page. The confirm callback therefore holds a reference and
    // checks that the page still exists and is active before it changes anything.
    MessageBoxUtility::MessageBoxConfirmCancel(
        LanguageUtility::GetDescription("MAIN_CHARACTER_SEX"),
        [page = Ref<MainMenuScene>(this)] {
            // A first character takes some frames to photograph, in which the page must not be left.
            if (page && page->isActive) LoadingBlockUtility::Loading(&page->GetNode(), page->ChangeGender());
        },
        [] { AnalyticsEventLog::LogEvent(AnalyticsEvent::main_pop_select_gender_cancel); });
}

Routine MainMenuScene::ChangeGender() {
    // Worked out before the wait, because the current gender changes during it. Male leads to
    // Female with _femaleSkinIndex; every other value, None included, leads to Male.
    const bool toFemale = Avatars().CurrentGender() == Gender::Male;
    co_await Avatars().ChangeGender(toFemale ? Gender::Female : Gender::Male,
                                    toFemale ? _femaleSkinIndex : _maleSkinIndex);
    // The main avatar is still of the old gender here, so DressAvatar takes the new gender's
    // newest character and makes it the main one.
    DressAvatar();
    _gradeUI->UpdateUI(false);
    AnalyticsEventLog::LogEvent(AnalyticsEvent::main_pop_select_gender_confirm);
}

void MainMenuScene::OnClickOpenAvatarSelectMenu() {
    CharacterSoltScrollController::Instance()->LoadData(false);
}

void MainMenuScene::OnClickRecommendApp() {
    AnalyticsEventLog::LogEvent(AnalyticsEvent::main_btn_recommend);
    _appRecommend->OpenStorePage();
}

void MainMenuScene::OnClickRanking() {
    AnalyticsEventLog::LogEvent(AnalyticsEvent::main_btn_ranking);
    // The ranking opens from the callback, so the gate decides when that happens.
    ADGate::CountFanRanking(*this, [] { RankingPop::Instance()->OpenPop(); });
}

void MainMenuScene::OnClickeOpenGrade() {
    AnalyticsEventLog::LogEvent(AnalyticsEvent::main_ui_grade);
    GradePop::Instance()->OpenPop();
}

}  // namespace Lumo
