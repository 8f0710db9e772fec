/*
 * Lists the motions for the main avatar's gender behind a cell that stops it, and plays the tapped
 * one. LoadData takes the rows, moves the package's to the front while its new mark is on, and
 * puts the no-motion row before them all. Cells keep pointers to rows, and index 0 decides both
 * how a cell looks and what its tap does.
 */
#include "studio/pickers/PhotoStudioMotionScrollContoller.h"

#include <algorithm>

#include "avatar/MainSceneAvatarController.h"
#include "avatar/catalogue/AvatarAnimationUtility.h"
#include "core/CommonUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "delivery/analytics/AnalyticsEventLog.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/graphics/Image.h"
#include "unlocks/store/PackageItemUtility.h"

namespace Lumo {

namespace {

constexpr size_t CellsPerRow = 6;

/// What the daily advertisement package brings comes first, by falling index.
void PutPackageFirst(AvatarAnimationUtility::Rows& rows) {
    const LocalPurchaseInfoData& unlocks = OffLineDataManager::Instance().PurchaseInfo();
    // Only the front part is sorted; the rest keeps its order. Rows 3 (advertisement, unopened), 8
    // (free), 5 (lock) and 9 (advertisement, opened) become 5, 3, 8, 9.
    const auto rest = std::stable_partition(rows.begin(), rows.end(), [&](const AvatarAnimationCSVData* row) {
        return row->IsLockItem() || (row->IsAdItem() && !unlocks.IsADPurchaseMotionItem(row->Index));
    });
    std::sort(rows.begin(), rest, [](auto* a, auto* b) { return a->Index > b->Index; });
}

}  // namespace

DESCRIBE(PhotoStudioMotionScrollContoller, TableViewControllerBase) {
    MEMBERS(_baseHeight);
}

DESCRIBE(PhotoStudioMotionScrollItem, CommonBehaviour) {
    type.Add("_item", &Reflected::_cells);
}

DESCRIBE(PhotoStudioMotionScrollItemUI, CommonBehaviour) {
    MEMBERS(_uiGroup, _thumbnailImage, _newImage, _noMotionImage, _lockImage, _adImage, OnClickSelectItem);
}

void PhotoStudioMotionScrollContoller::LoadData() {
    // Static because cells hold on to its address after this method returns.
    static const AvatarAnimationCSVData noMotion{};
    auto rows =
        AvatarAnimationUtility::GetAvatarAnimationIInfoList(MainSceneAvatarController::Instance()->CurrentGender());
    if (PackageItemUtility::IsPurchaseNewMark(PurchasePartsType::Motion)) PutPackageFirst(rows);
    // Added after the reordering, so that it stays the first cell.
    rows.insert(rows.begin(), &noMotion);
    ShowFromTop(rows, CellsPerRow);
}

void PhotoStudioMotionScrollItemUI::SetUpdateItem(const AvatarAnimationCSVData* const& row) {
    _currentData = row;
    EnableUI(row != nullptr);
    if (!row) return;
    const bool isMotion = row->Index != 0;
    const std::shared_ptr<Sprite> picture =
        isMotion ? AvatarAnimationUtility::GetAnimationThumbnail(row->Index) : nullptr;
    _thumbnailImage->SetSprite(picture);
    // The no-motion row and a missing thumbnail both leave the picture null, and the image is then
    // switched off.
    _thumbnailImage->SetEnabled(picture != nullptr);
    _noMotionImage->SetActive(!isMotion);
    // The no-motion cell must never be locked, or its tap would open the store instead of stopping
    // the avatar.
    SetLockMarks(isMotion && IsLockedPurchase(row->PurchaseType), false);
    const bool isCovered =
        (row->IsAdItem() || row->IsLockItem()) && PackageItemUtility::IsPurchaseNewMark(PurchasePartsType::Motion);
    _newImage->SetActive(isMotion && (isCovered || IsFresh(*row)));
}

void PhotoStudioMotionScrollItemUI::OnClickSelectItem() {
    CheckItem();
}

void PhotoStudioMotionScrollItemUI::CheckItem() {
    const auto avatars = MainSceneAvatarController::Instance();
    AvatarController* rig = avatars->Avatar();
    // The store test stands last because it opens the store as it answers; without an avatar or a
    // row it is not reached.
    if (!rig || !_currentData || OpenStoreIfLocked()) return;
    rig->SetAnimation(_currentData->Index);
    if (_currentData->Index == 0) {
        // The stop goes through InvokeDelay with no delay time, instead of being called directly
        // after SetAnimation.
        CommonUtility::InvokeDelay([rig] { rig->AvatarAnimation().Stop(); }, 0, rig);
    } else {
        AnalyticsEventLog::LogEvent(avatars->CurrentGender() == Gender::Female
                                        ? AnalyticsEvent::character_costume_female_Motion
                                        : AnalyticsEvent::character_costume_male_Motion);
    }
}

}  // namespace Lumo
