/*
 * Records which items, categories and advertisement packages the player has opened, and answers
 * whether they are open now. Rewards carry the time they were handed out, while the other lists
 * hold bare indices; AddOnce keeps both free of duplicates. A package is judged by its end time
 * and its kinds together. Starting or checking a package and opening a category save at once, but
 * additions to the item lists do not, so the caller has to save those.
 */
#include "data/saves/LocalPurchaseInfoData.h"

#include "data/ConstantUtility.h"
#include "data/TimeUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "data/saves/RecordLists.h"
#include "data/tables/CSVDataManager.h"
#include "engine/reflect/Describe.h"

namespace Lumo {
namespace {

using Reward = LocalPurchaseInfoData::PurchaseItemInfo;

constexpr int DrawHour = 18;

void Save() {
    OffLineDataManager::Instance().SavePurchaseInfoData();
}

// False for an item that was never handed out. The comparison is strict, so the item stops being
// fresh at the exact moment the check time has passed.
bool IsFresh(const std::vector<Reward>& rewards, int index) {
    const Reward* reward = RecordLists::Find(rewards, &Reward::Index, index);
    return reward && reward->AcquireTime() + ConstantUtility::AcquireCheckTime > TimeUtility::GetCurrentTime();
}

// A null row, from an index the catalogue does not know, counts as not come, so nothing is granted
// for it.
bool HasDayCome(const CatalogueRow* row) {
    return row && TimeUtility::GetFristLoginAddItemTime(row->FirstLoginCheckDayCount);
}

// Skin colours use this test in place of HasDayCome, so their grant is tied to a window that
// closes again.
bool IsDayNotOver(const CatalogueRow* row) {
    return row && TimeUtility::GetFirsLoginAddItemTimeOneDay(row->FirstLoginCheckDayCount);
}

}  // namespace

DESCRIBE_RECORD(LocalPurchaseInfoData::PurchaseItemInfo) {
    MEMBERS(AcquireBinaryTime, Index);
}

DESCRIBE_RECORD(LocalPurchaseInfoData::ADPackage) {
    MEMBERS(Index, PurchasePartsIndexTypeIndexs, EndTime);
}

DESCRIBE_RECORD(LocalPurchaseInfoData) {
    MEMBERS(RewardPurchasePartsItemList, RewardPurchaseDecorationItemList, RewardPurchasemotionItemList,
            ADPurchasePartsItemList, ADPurchaseDecorationItemList, ADPurchasemotionItemList, AdPackage, PrevAdPackage,
            NextAdPackageGenTime, AdPackageRefresh, TodayRefreshAdPackage, GetFirstLoginCheckDayCountPartsList,
            GetFirstLoginCheckDayCountSkinColorList, GetFirstLoginCheckDayCountMotionList,
            GetFirstLoginCheckDayCountDecorationList, _setShowAd, _hairAccessory, _eyeGlassesShowAd, _handShowAd,
            _necklaceAd, _earRingAd, _bagAd);
}

// The value All in the list stands for every kind. An empty list opens nothing, which is how a
// package that was reset stays shut.
bool LocalPurchaseInfoData::ADPackage::Opens(PurchasePartsType kind) const {
    const std::vector<int>& kinds = PurchasePartsIndexTypeIndexs;
    return Holds(kinds, static_cast<int>(PurchasePartsType::All)) || Holds(kinds, static_cast<int>(kind));
}

bool LocalPurchaseInfoData::Holds(const std::vector<int>& list, int index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

bool LocalPurchaseInfoData::Holds(const std::vector<Reward>& rewards, int index) {
    return RecordLists::Find(rewards, &Reward::Index, index) != nullptr;
}

void LocalPurchaseInfoData::AddOnce(std::vector<int>& list, int index) {
    if (!Holds(list, index)) list.push_back(index);
}

// A second reward of the same item keeps the first time, so it does not start the fresh period
// again.
void LocalPurchaseInfoData::AddOnce(std::vector<Reward>& rewards, int index) {
    if (!Holds(rewards, index)) rewards.push_back({TimeUtility::GetCurrentTime().ToBinary(), index});
}

bool LocalPurchaseInfoData::IsRewardPurchasePartsItemAcquireOneDay(int index) const {
    return IsFresh(RewardPurchasePartsItemList, index);
}

bool LocalPurchaseInfoData::IsRewardPurchaseDecorationItemAcquireOneDay(int index) const {
    return IsFresh(RewardPurchaseDecorationItemList, index);
}

bool LocalPurchaseInfoData::IsRewardPurchaseMotionItemAcquireOneDay(int index) const {
    return IsFresh(RewardPurchasemotionItemList, index);
}

void LocalPurchaseInfoData::AddFirstLoginCheckDayCountPartsList(int index) {
    if (HasDayCome(CSVDataManager::PARTSINFO.Find(index))) AddOnce(GetFirstLoginCheckDayCountPartsList, index);
}

void LocalPurchaseInfoData::AddFirstLoginCheckDayCountSkinColorList(int index) {
    if (IsDayNotOver(CSVDataManager::SKINCOLOR.Find(index))) AddOnce(GetFirstLoginCheckDayCountSkinColorList, index);
}

void LocalPurchaseInfoData::AddFirstLoginCheckDayCountMotionList(int index) {
    if (HasDayCome(CSVDataManager::AVATAR_ANIMATION_INFO.Find(index)))
        AddOnce(GetFirstLoginCheckDayCountMotionList, index);
}

void LocalPurchaseInfoData::AddFirstLoginCheckDayCountDecorationList(int index) {
    if (HasDayCome(CSVDataManager::DECORATIONITEMINFO.Find(index)))
        AddOnce(GetFirstLoginCheckDayCountDecorationList, index);
}

// Both conditions count: a grant whose row has left the catalogue stays in the list but is not
// reported, and holds again if the row returns.
bool LocalPurchaseInfoData::IsFirstLoginCheckDayPartsItem(int index) const {
    return CSVDataManager::PARTSINFO.Find(index) && Holds(GetFirstLoginCheckDayCountPartsList, index);
}

bool LocalPurchaseInfoData::IsFirstLoginCheckDaySkinColorItem(int index) const {
    return CSVDataManager::SKINCOLOR.Find(index) && Holds(GetFirstLoginCheckDayCountSkinColorList, index);
}

bool LocalPurchaseInfoData::IsFirstLoginCheckDayMotionItem(int index) const {
    return CSVDataManager::AVATAR_ANIMATION_INFO.Find(index) && Holds(GetFirstLoginCheckDayCountMotionList, index);
}

bool LocalPurchaseInfoData::IsFirstLoginCheckDayDecorationItem(int index) const {
    return CSVDataManager::DECORATIONITEMINFO.Find(index) && Holds(GetFirstLoginCheckDayCountDecorationList, index);
}

// An unknown row changes nothing, though the record is still saved. With a start at 10:00 and a
// duration of 30, the package ends at 10:30. The next draw is reckoned from the current time, not
// from the time passed in.
void LocalPurchaseInfoData::AddAdPackage(int index, DateTime time, const std::vector<int>& kinds) {
    if (const PackageItemCSVData* row = CSVDataManager::PACKAGE_ITEM_INFO.Find(index)) {
        AdPackage = {index, kinds, time.AddMinutes(static_cast<double>(row->AdPackgeDuration)).ToBinary()};
        NextAdPackageGenTime = NextGenTime().ToBinary();
        PrevAdPackage = index;
    }
    Save();
}

DateTime LocalPurchaseInfoData::NextGenTime() {
    const DateTime now = TimeUtility::GetCurrentTime();
    // The day is added first and the clock then moved to the draw hour, by a negative amount if it
    // is later. At 20:15:30 the steps give tomorrow 20:15:30, 18:15:30, 18:00:30 and 18:00:00.
    return now.AddDays(1).AddHours(DrawHour - now.Hour()).AddMinutes(-now.Minute()).AddSeconds(-now.Second());
}

bool LocalPurchaseInfoData::HasPackageTimeLeft() const {
    return DateTime::FromBinary(AdPackage.EndTime) > TimeUtility::GetCurrentTime();
}

// Opens does not look at the clock, so the time left has to be tested as well.
bool LocalPurchaseInfoData::AdPartsPackageState(PurchasePartsType kind) const {
    return HasPackageTimeLeft() && AdPackage.Opens(kind);
}

bool LocalPurchaseInfoData::AdPacakgeStateUpdateCheck() {
    if (AdPackage.Index != -1 && HasPackageTimeLeft()) return true;
    // Index falls back to -1 and the kinds to an empty list, while the end time is carried over.
    // AdPartsPackageState then answers false through the empty kinds.
    AdPackage = {.EndTime = AdPackage.EndTime};
    Save();
    return false;
}

// Takes the flag by reference, so one body serves all the category setters. Nothing here closes a
// single category again; only Clear resets them.
void LocalPurchaseInfoData::Open(bool& category) {
    category = true;
    Save();
}

// The new record is built in full from the old values before it is assigned, so the four kept
// fields survive. Fields not named here return to their defaults, the running package included.
// Nothing is saved.
void LocalPurchaseInfoData::Clear() {
    *this = {.PrevAdPackage = PrevAdPackage,
             .NextAdPackageGenTime = NextAdPackageGenTime,
             .AdPackageRefresh = AdPackageRefresh,
             .TodayRefreshAdPackage = TodayRefreshAdPackage};
}

}  // namespace Lumo
