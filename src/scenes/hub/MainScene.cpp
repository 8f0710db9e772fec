/*
 * Brings the hub up behind a closed fade. One routine photographs a first character if there is
 * none, offers the timed items, renews the reminders, builds the pager, sets the new marks and
 * then fades in. The saves are shared by nearly all of these steps, and each step that changes
 * them there stores them itself. Apart from that, the hub's template can be asked which nodes the
 * first screen does not need and what the avatar will wear.
 */
#include "scenes/hub/MainScene.h"

#include <algorithm>

#include "avatar/MainSceneAvatarController.h"
#include "avatar/characters/CharacterSoltScrollController.h"
#include "avatar/dress_room/DressRoomMenuScene.h"
#include "avatar/rig/AvatarManager.h"
#include "data/TimeUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "data/settings/OptionDataManager.h"
#include "data/tables/CSVDataManager.h"
#include "data/tables/ShowLookups.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "runway/ContentsDataManager.h"
#include "scenes/LocalNotificationUtility.h"
#include "scenes/hub/BottomMenuContoller.h"
#include "scenes/hub/MainMenuScene.h"
#include "scenes/hub/MainMenuScrollController.h"
#include "scenes/shows/ContentsMenuScene.h"
#include "studio/page/PhotoStudioMenuScene.h"
#include "ui/hub/BackgroundPatten.h"
#include "ui/messages/FadeInOut.h"
#include "unlocks/store/PackageItemUtility.h"
#include "unlocks/store/ShopSceneMenu.h"

namespace Lumo {
namespace {

OffLineDataManager& Saves() {
    return OffLineDataManager::Instance();
}

// The grant is a pointer to a member of the purchase record, so one loop serves parts, motions,
// decorations and skin colours. It passes on each present row whose first-login state holds;
// saving is left to the caller.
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

// Both ends are included, and the range follows the numeric order of PurchasePartsType. A kind
// added or moved between the two ends changes which tab it marks.
bool PackageMarksAnyFrom(PurchasePartsType first, PurchasePartsType last) {
    for (int kind = static_cast<int>(first); kind <= static_cast<int>(last); ++kind)
        if (PackageItemUtility::IsPurchaseNewMark(static_cast<PurchasePartsType>(kind))) return true;
    return false;
}

/// The class of each page, by `MainType`.
const TypeInfo& PageClass(MainType page) {
    switch (page) {
        case MainType::Shop: return ShopSceneMenu::StaticType();
        case MainType::DressRoom: return DressRoomMenuScene::StaticType();
        case MainType::Main: return MainMenuScene::StaticType();
        case MainType::Runway: return ContentsMenuScene::StaticType();
        case MainType::Deco: return PhotoStudioMenuScene::StaticType();
    }
    // Reached by a number cast to MainType that names no page; it falls back to the Main page.
    return MainMenuScene::StaticType();
}

/// The names of the nodes that hold a page of one of these classes.
std::vector<std::string> NodesOfPages(const Template& hub, const std::vector<std::string_view>& classes) {
    std::vector<std::string> names;
    // A lambda cannot name itself, so it is handed itself as an argument in order to descend into
    // the children.
    const auto visit = [&](const Value& node, auto& self) -> void {
        const Value* name = node.Find("name");
        // A node's items hold its children as well as its components. A component whose key is one
        // of the wanted classes adds the node's name, and nodes without a text name are passed
        // over, though their children are still visited.
        for (const Value& item : node.Items()) {
            if (item.Key() == "children") {
                for (const Value& child : item.Items()) self(child, self);
            } else if (name && name->IsText() && std::ranges::count(classes, item.Key())) {
                names.push_back(name->AsText());
            }
        }
    };
    for (const Value& root : hub.Nodes().Items()) visit(root, visit);
    return names;
}

}  // namespace

DESCRIBE(MainScene, SceneBase) {}

bool MainScene::GoesOnToTheShows() {
    // The manager may not exist yet, for instance before any show, and that counts as no new fans.
    const auto handOff = ContentsDataManager::Instance();
    return handOff && handOff->IsAddFan();
}

MainScene::FirstScreen MainScene::FirstScreenOf(const Template& hub) {
    std::vector<std::string_view> later;
    // Main is missing from the list because it is shown first. Runway is left out as well when the
    // hub goes straight on to it, so three pages remain instead of four.
    for (const MainType page : {MainType::Shop, MainType::DressRoom, MainType::Runway, MainType::Deco})
        if (page != MainType::Runway || !GoesOnToTheShows()) later.push_back(PageClass(page).name);
    FirstScreen first{.laterPages = NodesOfPages(hub, later)};
    const Gender gender = MainSceneAvatarController::StoredGender();
    // Uses the same rule as the Main page, so the outfit named here is the one that page will put
    // on.
    first.outfit = MainMenuScene::LookOnArrival(gender).PartsList;
    // No parts means the gender's defaults. Without an AvatarManager the outfit stays empty.
    if (const auto rigs = AvatarManager::Instance(); first.outfit.empty() && rigs)
        first.outfit = rigs->DefaultOutfit(gender);
    return first;
}

void MainScene::OnStarted() {
    SceneBase::OnStarted();
    StartRoutine(InItMinScene());
}

void MainScene::EscapeInput() {
    // The back key closes the innermost thing first: the open character slots, then a step inside
    // the dressing room. The base class gets it when neither has used it.
    const auto slots = CharacterSoltScrollController::Instance();
    if (slots && slots->IsOpen()) return slots->OnClickSlotClose();
    if (const auto dressRoom = DressRoomMenuScene::Instance(); dressRoom && dressRoom->GoBack()) return;
    SceneBase::EscapeInput();
}

Routine MainScene::InItMinScene() {
    // The pager waits for this, because the capture takes over the Main page's rig and controls,
    // which the page claims again once Init has shown it.
    co_await DefaultCharacterSetting();
    AddFirstLoginCheckDayCountParts();
    AddFirstLoginCheckDayCountMotion();
    AddFirstLoginCheckDayCountDecoration();
    AddFirestLoginCheckDayCountSkinColor();
    PushProcess();

    MainMenuScrollController::Instance()->Init();
    if (GoesOnToTheShows()) {
        // Init shows the Main page a frame later. Waiting for it lets that page be set up before
        // the glide to the Runway page starts.
        co_await Wait::NextFrame();
        MainMenuScrollController::Instance()->LoadTable(static_cast<int>(MainType::Runway));
    }
    co_await CheckNewMarkProcess();
    BackgroundPatten::Instance()->PlayPatten(true);
    // Comes last, so that the character capture, the first layout and the marks all happen while
    // the screen is covered.
    FadeInOut::Instance()->FadeIn();
}

Routine MainScene::DefaultCharacterSetting() {
    co_await Wait::NextFrame();
    const Gender gender = MainSceneAvatarController::Instance()->CurrentGender();
    // With no gender chosen, or with at least one saved character of it, there is nothing to
    // photograph.
    if (gender == Gender::None || Saves().GetCharacterList(gender) > 0) co_return;
    MainMenuScene::Instance()->DefaultCharacterCaptureSet(true);
    co_await MainSceneAvatarController::Instance()->DefaultCharacterCapture(gender);
    MainMenuScene::Instance()->DefaultCharacterCaptureSet(false);
}

void MainScene::AddFirstLoginCheckDayCountParts() {
    // Both genders' tables are gone through, whichever is being played, so a later change of
    // gender finds its offers in place.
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
    // The login time is stored before the reminders are set, so it is already up to date when the
    // table's times are read.
    Saves().UserInfo().SetLastLoginTime(TimeUtility::GetCurrentTime());
    Saves().SaveUserInfoData();
    SetNotifycation();
}

void MainScene::SetNotifycation() {
    // Cancelling comes before the option is checked, so switching reminders off also clears those
    // already pending. It also ends a table routine that is still running and starts the ids at 0
    // again.
    LocalNotificationUtility::CancelAll();
    if (!OptionDataManager::Instance().IsLocalPushState()) return;
    // The table takes a frame for each row, so the free show's reminder gets its id after the
    // first row at the latest. A long table cannot use up all the ids before it.
    StartRoutine(LocalNotificationUtility::SetNotification());
    // Cancelling took the reminder of a free show that still rests.
    LocalNotificationUtility::SetFreeShowNotification();
}

Routine MainScene::CheckNewMarkProcess() {
    // All five marks are worked out and set in one call, before the wait, so the bar never shows a
    // mix of old and new marks.
    BottomMenuContoller::Instance()->CheckNewIcon(CheckStoreNewMark(), CheckDressroomNewMark(), CheckMainNewMark(),
                                                  CheckContentsNewMark(), CheckPhotoStudioNewMark());
    co_await Wait::NextFrame();
}

bool MainScene::CheckStoreNewMark() {
    return AnyOf(PackageItemUtility::GetAdPackageList(), [](const auto* row) { return row->IsNew(); });
}

// A new row in the catalogue is enough. The packages are asked only when there is none.
bool MainScene::CheckDressroomNewMark() {
    return HasNewItem(CSVDataManager::PARTSINFO) ||
           PackageMarksAnyFrom(PurchasePartsType::Hair, PurchasePartsType::SkinColor);
}

bool MainScene::CheckContentsNewMark() {
    // The Main page drops the ended cool-downs too, but only a frame later.
    Saves().UserInfo().UpdateContetnsCoolTimeList();
    // One free show that is ready sets the mark. If two free shows exist and one still rests, the
    // mark appears; if both rest, it does not. Shows of other purchase types are ignored.
    return AnyOf(ContentsListUtility::GetContentsDataList(), [](const auto* row) {
        return row->PurchaseType == PurchaseType::Free && !Saves().UserInfo().IsCoolTimeContents(row->Index);
    });
}

bool MainScene::CheckPhotoStudioNewMark() {
    // Works like the dressing room's mark, with decorations as the catalogue and the package kinds
    // from BG to Motion.
    return HasNewItem(CSVDataManager::DECORATIONITEMINFO) ||
           PackageMarksAnyFrom(PurchasePartsType::BG, PurchasePartsType::Motion);
}

}  // namespace Lumo
