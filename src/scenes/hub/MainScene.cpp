#include "scenes/hub/MainScene.h"

#include <algorithm>

#include "avatar/MainSceneAvatarController.h"
#include "avatar/characters/CharacterSoltScrollController.h"
#include "avatar/dress_room/DressRoomMenuScene.h"
#include "data/TimeUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "data/settings/OptionDataManager.h"
#include "data/tables/CSVDataManager.h"
#include "data/tables/ShowLookups.h"
#include "engine/reflect/Describe.h"
#include "runway/ContentsDataManager.h"
#include "scenes/LocalNotificationUtility.h"
#include "scenes/hub/BottomMenuContoller.h"
#include "scenes/hub/MainMenuScene.h"
#include "scenes/hub/MainMenuScrollController.h"
#include "ui/hub/BackgroundPatten.h"
#include "ui/messages/FadeInOut.h"
#include "unlocks/store/PackageItemUtility.h"

namespace Lumo {
namespace {

OffLineDataManager& Saves() {
    return OffLineDataManager::Instance();
}

template <class Table>
void OfferGrants(const Table& catalogue, void (LocalPurchaseInfoData::*grant)(int)) {
    for (const CatalogueRow* row : catalogue.Present())
        if (row->IsFirstLoginCheckDayCountState()) (Saves().PurchaseInfo().*grant)(row->Index);
}

template <class Rows, class Test>
bool AnyOf(const Rows& rows, Test test) {
    return std::any_of(rows.begin(), rows.end(), test);
}

template <class Table>
bool HasNewItem(const Table& catalogue) {
    return AnyOf(catalogue.Present(), [](const auto* row) { return row->IsNew() || row->IsNew_FirstLoginCheck(); });
}

bool PackageMarksAnyFrom(PurchasePartsType first, PurchasePartsType last) {
    for (int kind = static_cast<int>(first); kind <= static_cast<int>(last); ++kind)
        if (PackageItemUtility::IsPurchaseNewMark(static_cast<PurchasePartsType>(kind))) return true;
    return false;
}

}  // namespace

DESCRIBE(MainScene, SceneBase) {}

void MainScene::OnStarted() {
    SceneBase::OnStarted();
    StartRoutine(InItMinScene());
}

void MainScene::EscapeInput() {
    const auto slots = CharacterSoltScrollController::Instance();
    if (slots && slots->IsOpen()) return slots->OnClickSlotClose();
    if (const auto dressRoom = DressRoomMenuScene::Instance(); dressRoom && dressRoom->GoBack()) return;
    SceneBase::EscapeInput();
}

Routine MainScene::InItMinScene() {
    co_await DefaultCharacterSetting();
    AddFirstLoginCheckDayCountParts();
    AddFirstLoginCheckDayCountMotion();
    AddFirstLoginCheckDayCountDecoration();
    AddFirestLoginCheckDayCountSkinColor();
    PushProcess();

    MainMenuScrollController::Instance()->Init();
    if (ContentsDataManager::Instance()->IsAddFan()) {
        co_await Wait::NextFrame();
        MainMenuScrollController::Instance()->LoadTable(static_cast<int>(MainType::Runway));
    }
    co_await CheckNewMarkProcess();
    BackgroundPatten::Instance()->PlayPatten(true);
    FadeInOut::Instance()->FadeIn();
}

Routine MainScene::DefaultCharacterSetting() {
    co_await Wait::NextFrame();
    const Gender gender = MainSceneAvatarController::Instance()->CurrentGender();
    if (gender == Gender::None || Saves().GetCharacterList(gender) > 0) co_return;
    MainMenuScene::Instance()->DefaultCharacterCaptureSet(true);
    co_await MainSceneAvatarController::Instance()->DefaultCharacterCapture(gender);
    MainMenuScene::Instance()->DefaultCharacterCaptureSet(false);
}

void MainScene::AddFirstLoginCheckDayCountParts() {
    OfferGrants(CSVDataManager::PARTSINFO_FEMALE, &LocalPurchaseInfoData::AddFirstLoginCheckDayCountPartsList);
    OfferGrants(CSVDataManager::PARTSINFO_MALE, &LocalPurchaseInfoData::AddFirstLoginCheckDayCountPartsList);
    Saves().SavePurchaseInfoData();
}

void MainScene::AddFirstLoginCheckDayCountMotion() {
    OfferGrants(CSVDataManager::AVATAR_ANIMATION_INFO, &LocalPurchaseInfoData::AddFirstLoginCheckDayCountMotionList);
    Saves().SavePurchaseInfoData();
}

void MainScene::AddFirstLoginCheckDayCountDecoration() {
    OfferGrants(CSVDataManager::DECORATIONITEMINFO, &LocalPurchaseInfoData::AddFirstLoginCheckDayCountDecorationList);
    Saves().SavePurchaseInfoData();
}

void MainScene::AddFirestLoginCheckDayCountSkinColor() {
    OfferGrants(CSVDataManager::SKINCOLOR, &LocalPurchaseInfoData::AddFirstLoginCheckDayCountSkinColorList);
    Saves().SavePurchaseInfoData();
}

void MainScene::PushProcess() {
    Saves().UserInfo().SetLastLoginTime(TimeUtility::GetCurrentTime());
    Saves().SaveUserInfoData();
    SetNotifycation();
}

void MainScene::SetNotifycation() {
    LocalNotificationUtility::CancelAll();
    if (!OptionDataManager::Instance().IsLocalPushState()) return;
    StartRoutine(LocalNotificationUtility::SetNotification());
    // Cancelling took the reminder of a free show that still rests.
    LocalNotificationUtility::SetFreeShowNotification();
}

Routine MainScene::CheckNewMarkProcess() {
    BottomMenuContoller::Instance()->CheckNewIcon(CheckStoreNewMark(), CheckDressroomNewMark(), CheckMainNewMark(),
                                                  CheckContentsNewMark(), CheckPhotoStudioNewMark());
    co_await Wait::NextFrame();
}

bool MainScene::CheckStoreNewMark() {
    return AnyOf(PackageItemUtility::GetAdPackageList(), [](const auto* row) { return row->IsNew(); });
}

bool MainScene::CheckDressroomNewMark() {
    return HasNewItem(CSVDataManager::PARTSINFO) ||
           PackageMarksAnyFrom(PurchasePartsType::Hair, PurchasePartsType::SkinColor);
}

bool MainScene::CheckContentsNewMark() {
    // The Main page drops the ended cool-downs too, but only a frame later.
    Saves().UserInfo().UpdateContetnsCoolTimeList();
    return AnyOf(ContentsListUtility::GetContentsDataList(), [](const auto* row) {
        return row->PurchaseType == PurchaseType::Free && !Saves().UserInfo().IsCoolTimeContents(row->Index);
    });
}

bool MainScene::CheckPhotoStudioNewMark() {
    return HasNewItem(CSVDataManager::DECORATIONITEMINFO) ||
           PackageMarksAnyFrom(PurchasePartsType::BG, PurchasePartsType::Motion);
}

}  // namespace Lumo
