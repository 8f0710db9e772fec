/*
 * Answers from the animation table which motions to list, what they are called, and how to get
 * their clip and thumbnail. The lists filter visible rows through `VisibleMotions`, leave the
 * sorting to `CatalogueRules`, and hold pointers to the table's rows, not copies. Questions about
 * one motion first look up its row by index, and an unknown index ends as null, nothing or false.
 */
#include "avatar/catalogue/AvatarAnimationUtility.h"

#include "avatar/catalogue/CatalogueRules.h"
#include "data/saves/OffLineDataManager.h"
#include "data/tables/CSVDataManager.h"
#include "engine/anim/Clip.h"

namespace Lumo {
namespace {

using Motion = AvatarAnimationCSVData;

template <class Test>
AvatarAnimationUtility::Rows VisibleMotions(Test accepts) {
    return CatalogueRules::VisibleRows(CSVDataManager::AVATAR_ANIMATION_INFO.Filled(), accepts);
}

std::string ClipFolder(const Motion& row) {
    return CatalogueRules::Folder(AvatarAnimationUtility::AvatarAnimationFolder, row.AnimationFileFolder);
}

}  // namespace

const Motion* AvatarAnimationUtility::GetAvatarAnimationInfo(int animationIndex) {
    return CSVDataManager::AVATAR_ANIMATION_INFO.Find(animationIndex);
}

AvatarAnimationUtility::Rows AvatarAnimationUtility::GetAvatarAnimationIInfoList(Gender gender) {
    const LocalPurchaseInfoData& unlocks = OffLineDataManager::Instance().PurchaseInfo();
    // A row under the first-login rule needs its grant in the unlock record, unless it is new: a
    // new row passes without the record being asked.
    Rows rows = VisibleMotions([&](const Motion& row) {
        return row.Gender == gender && (row.IsNew() || !row.IsFirstLoginCheckDayCountState() ||
                                        unlocks.IsFirstLoginCheckDayMotionItem(row.Index));
    });
    // New and just granted rows share the first rank, and the index decides within each. New 7,
    // old 30 and new 12 come out as 12, 7, 30.
    CatalogueRules::SortBy(rows, [](const Motion& row) { return row.IsNew() || row.IsNew_FirstLoginCheck() ? 0 : 1; });
    return rows;
}

AvatarAnimationUtility::Rows AvatarAnimationUtility::GetAvatarAnimationIInfoList(PurchaseType purchaseType,
                                                                                 Gender gender, bool isDefaultSorting) {
    Rows rows =
        VisibleMotions([&](const Motion& row) { return row.Gender == gender && row.PurchaseType == purchaseType; });
    if (isDefaultSorting) CatalogueRules::SortBySource(rows);
    return rows;
}

bool AvatarAnimationUtility::IsContainsNewItem(Gender gender) {
    return !VisibleMotions([&](const Motion& row) { return row.Gender == gender && row.IsNew(); }).empty();
}

bool AvatarAnimationUtility::IsContainsNewItem() {
    return !VisibleMotions([](const Motion& row) { return row.IsNew(); }).empty();
}

std::optional<std::string> AvatarAnimationUtility::GetAvatarAnimationName(int animationIndex) {
    const Motion* row = GetAvatarAnimationInfo(animationIndex);
    return row ? std::optional(row->AnimationFileName) : std::nullopt;
}

std::optional<std::string> AvatarAnimationUtility::GetAvatarAnimationBundleName(int animationIndex) {
    const Motion* row = GetAvatarAnimationInfo(animationIndex);
    // Built-in motions get a name too, so a value here does not mean that there is a bundle to
    // download.
    return row ? std::optional(ClipFolder(*row)) : std::nullopt;
}

std::shared_ptr<const Clip> AvatarAnimationUtility::GetAvatarAnimation(int animationIndex) {
    const Motion* row = GetAvatarAnimationInfo(animationIndex);
    // The extension matters only for a clip from a bundle; a built-in one is loaded by its path
    // without it.
    return row ? CatalogueRules::LoadArt<Clip>(*row, ClipFolder(*row), row->AnimationFileName, ".anim") : nullptr;
}

std::shared_ptr<Sprite> AvatarAnimationUtility::GetAnimationThumbnail(int animationIndex) {
    return CatalogueRules::Thumbnail(GetAvatarAnimationInfo(animationIndex), AvatarAnimationThumbnailFolder);
}

bool AvatarAnimationUtility::IsValidThumbnailBundle(int animationIndex) {
    return CatalogueRules::HasThumbnail(GetAvatarAnimationInfo(animationIndex), AvatarAnimationThumbnailFolder);
}

}  // namespace Lumo
