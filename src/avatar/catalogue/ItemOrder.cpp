/*
 * Builds lists of item indices by joining catalogue rows with the unlock record. The public
 * methods supply the rows and the matching questions to the record, and three helpers do the work:
 * `Granted` filters, `RewardsAndNewsFirst` filters and ranks, `UnlockedAndFree` joins lists. A
 * `Question` points to a member function of the record, which lets one helper serve parts, motions
 * and decorations. The record is read on every call, so a list shows the unlocks of that moment.
 */
#include "avatar/catalogue/ItemOrder.h"

#include "avatar/catalogue/AvatarAnimationUtility.h"
#include "avatar/catalogue/CatalogueRules.h"
#include "avatar/catalogue/PartsUtility.h"
#include "avatar/catalogue/SkinColorUtility.h"
#include "data/saves/OffLineDataManager.h"

namespace Lumo {
namespace {

using Record = LocalPurchaseInfoData;
using Question = bool (Record::*)(int) const;

const Record& Unlocks() {
    return OffLineDataManager::Instance().PurchaseInfo();
}

// Keeps the order of `rows`. One under the first-login rule drops out unless the record grants it,
// even when it is new.
template <class Rows>
std::vector<int> Granted(const Rows& rows, Question isGranted) {
    std::vector<int> indices;
    for (const CatalogueRow* row : rows)
        if (!row->IsFirstLoginCheckDayCountState() || (Unlocks().*isGranted)(row->Index)) indices.push_back(row->Index);
    return indices;
}

// Say rewards 9 and 5, free 20 and advertisement 31 are gathered in that order. If 5 is a fresh
// reward and 20 is new, the ranks are 2, 0, 1, 2 and the result is 5, 20, 9, 31. A reward that the
// player lacks never enters, while advertisement items do, opened or not.
template <class RowsOfKind>
std::vector<int> RewardsAndNewsFirst(RowsOfKind rowsOf, Question isRewarded, Question isFresh) {
    std::vector<const CatalogueRow*> rows;
    for (const PurchaseType kind : {PurchaseType::Reward, PurchaseType::Free, PurchaseType::AD})
        for (const CatalogueRow* row : rowsOf(kind))
            if (kind != PurchaseType::Reward || (Unlocks().*isRewarded)(row->Index)) rows.push_back(row);

    const auto rank = [&](const CatalogueRow* row) {
        if (row->PurchaseType == PurchaseType::Reward && (Unlocks().*isFresh)(row->Index)) return 0;
        return row->IsNew() ? 1 : 2;
    };
    // The sort must be stable: `rank` knows neither the order of the kinds nor the catalogue's
    // sorting within a kind, and both have to survive among equals.
    std::stable_sort(rows.begin(), rows.end(), [&](auto* a, auto* b) { return rank(a) < rank(b); });
    std::vector<int> indices;
    indices.reserve(rows.size());
    for (const CatalogueRow* row : rows) indices.push_back(row->Index);
    return indices;
}

// The record's lists come in whole, so `matches` picks from them; `free` is already filtered by
// the caller. Rewards 4 and 8, opened 8 and free 2 give 4, 8, 8, 2 when all of them match.
template <class Test, class Rows>
std::vector<int> UnlockedAndFree(const std::vector<Record::PurchaseItemInfo>& rewards, const std::vector<int>& opened,
                                 Test matches, const Rows& free) {
    std::vector<int> indices;
    for (const Record::PurchaseItemInfo& reward : rewards)
        if (matches(reward.Index)) indices.push_back(reward.Index);
    std::copy_if(opened.begin(), opened.end(), std::back_inserter(indices), matches);
    for (const CatalogueRow* row : free) indices.push_back(row->Index);
    return indices;
}

}  // namespace

std::vector<int> ItemOrder::GetSortPartsIndex(Gender gender, Parts parts) {
    // Skin colours have a catalogue and a grant question of their own.
    if (parts == Parts::SkinColor)
        return Granted(SkinColorUtility::GetSkinColorList(gender, true), &Record::IsFirstLoginCheckDaySkinColorItem);
    return Granted(PartsUtility::GetPartsInfoList(gender, parts, true), &Record::IsFirstLoginCheckDayPartsItem);
}

std::vector<int> ItemOrder::GetSortPartsIndexList(Gender gender, Parts parts) {
    return RewardsAndNewsFirst(
        [&](PurchaseType kind) { return PartsUtility::GetPartsInfoList(gender, parts, kind, true); },
        &Record::IsRewardPurchasePartsItem, &Record::IsRewardPurchasePartsItemAcquireOneDay);
}

std::vector<int> ItemOrder::GetSortMotionIndexList(Gender gender) {
    return RewardsAndNewsFirst(
        [&](PurchaseType kind) { return AvatarAnimationUtility::GetAvatarAnimationIInfoList(kind, gender, true); },
        &Record::IsRewardPurchaseMotionItem, &Record::IsRewardPurchaseMotionItemAcquireOneDay);
}

std::vector<int> ItemOrder::GetSortDecorationIndexList(const std::vector<DecorationItemType>& types) {
    return RewardsAndNewsFirst([&](PurchaseType kind) { return CatalogueRules::DecorationRows(types, kind, true); },
                               &Record::IsRewardPurchaseDecorationItem,
                               &Record::IsRewardPurchaseDecorationItemAcquireOneDay);
}

std::vector<int> ItemOrder::GetPurchaseAndFreePartsIndexList(Gender gender, Parts parts) {
    const auto matches = [&](int index) {
        const PartsCSVData* row = PartsUtility::GetPartsInfo(index);
        // An index that the table no longer finds is dropped here, before its row would be read.
        return row && row->Gender == gender && row->Parts == parts;
    };
    return UnlockedAndFree(Unlocks().RewardPurchasePartsItemList, Unlocks().ADPurchasePartsItemList, matches,
                           PartsUtility::GetPartsInfoList(gender, parts, PurchaseType::Free, true));
}

std::vector<int> ItemOrder::GetPurchaseAndFreeMotionIndexList(Gender gender) {
    const auto matches = [&](int index) {
        const AvatarAnimationCSVData* row = AvatarAnimationUtility::GetAvatarAnimationInfo(index);
        return row && row->Gender == gender;
    };
    return UnlockedAndFree(Unlocks().RewardPurchasemotionItemList, Unlocks().ADPurchasemotionItemList, matches,
                           AvatarAnimationUtility::GetAvatarAnimationIInfoList(PurchaseType::Free, gender, true));
}

}  // namespace Lumo
