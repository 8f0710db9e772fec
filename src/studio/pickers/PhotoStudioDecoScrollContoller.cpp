/*
 * Fills one grid with either stickers or speech bubbles and places the tapped one on the stage.
 * LoadData collects the offered rows for the type, ranks them and shows them from the top. Each
 * cell keeps a pointer to its row, which a tap reads to add the item or to open the store instead.
 */
#include "studio/pickers/PhotoStudioDecoScrollContoller.h"

#include "avatar/catalogue/CatalogueRules.h"
#include "data/saves/OffLineDataManager.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/graphics/Image.h"
#include "studio/stage/DecorationUIListController.h"
#include "unlocks/store/PackageItemUtility.h"

namespace Lumo {

namespace {

constexpr size_t CellsPerRow = 6;

bool IsCoveredByPackage(bool isSticker) {
    // Stickers go by the UI type in both the catalogue and the store.
    return PackageItemUtility::IsPurchaseNewMark(isSticker ? PurchasePartsType::UI : PurchasePartsType::SpeechBubble);
}

}  // namespace

DESCRIBE(PhotoStudioDecoScrollContoller, TableViewControllerBase) {
    MEMBERS(_baseHeight);
}

DESCRIBE(PhotoStudioDecoScrollItem, CommonBehaviour) {
    type.Add("_bgItemUIList", &Reflected::_cells);
}

DESCRIBE(PhotoStudioDecoScrollItemUI, CommonBehaviour) {
    MEMBERS(_uiGroup, _thumbnailImage, _newImage, _lockImage, _adImage, OnClickItem);
}

void PhotoStudioDecoScrollContoller::LoadData(ThumbnailType thumbnailType) {
    ShowFromTop(SortingList(AddData(thumbnailType), thumbnailType), CellsPerRow);
}

PhotoStudioDecoScrollContoller::Rows PhotoStudioDecoScrollContoller::AddData(ThumbnailType thumbnailType) {
    switch (thumbnailType) {
        case ThumbnailType::Decoration_2D: return DecorationItemUtility::GetOfferedList(DecorationItemType::UI);
        case ThumbnailType::SpeechBubble:
            return DecorationItemUtility::GetOfferedList(DecorationItemType::Speech_Bubble);
        default: return {};
    }
}

PhotoStudioDecoScrollContoller::Rows PhotoStudioDecoScrollContoller::SortingList(Rows rows,
                                                                                 ThumbnailType thumbnailType) {
    const bool isCovered = IsCoveredByPackage(thumbnailType == ThumbnailType::Decoration_2D);
    const LocalPurchaseInfoData& unlocks = OffLineDataManager::Instance().PurchaseInfo();
    // Lower ranks come first. Say a package is on, row 5 is new, row 9 was granted today but had
    // been opened by an advertisement, and row 12 is neither: they rank 0, 1 and 2, giving 5, 9,
    // 12. Without a package row 9 also ranks 0, giving 9, 5, 12.
    CatalogueRules::SortBy(rows, [&](const DecorationItemCSVData& row) {
        if (!IsFresh(row)) return 2;
        // During a package, a grant that an advertisement had opened already is the least new of the new.
        return isCovered && !row.IsNew() && unlocks.IsADPurchaseDecorationItem(row.Index) ? 1 : 0;
    });
    return rows;
}

void PhotoStudioDecoScrollItemUI::SetUpdateItem(const DecorationItemCSVData* const& row) {
    _currentData = row;
    // A null row is an empty place in the grid; it is hidden before anything reads the row.
    EnableUI(row != nullptr);
    if (!row) return;
    const std::shared_ptr<Sprite> picture = DecorationItemUtility::GetUIThumbnail(row->Index);
    _thumbnailImage->SetSprite(picture ? picture : DecorationItemUtility::QuestionMark());
    const bool isLocked = IsLockedPurchase(row->PurchaseType);
    // Here a locked item carries both marks, unlike in the background and motion pickers, which
    // keep the advertisement mark off.
    SetLockMarks(isLocked, isLocked);
    const bool isPackaged = row->IsAdItem() || row->IsLockItem();
    // The package puts the new mark only on advertisement and lock items; others must be fresh.
    _newImage->SetActive(IsFresh(*row) || (isPackaged && IsCoveredByPackage(row->ItemType == DecorationItemType::UI)));
}

void PhotoStudioDecoScrollItemUI::OnClickItem() {
    CheckItem();
}

void PhotoStudioDecoScrollItemUI::CheckItem() {
    // The null test comes first, so an empty cell does not open the store.
    if (_currentData && !OpenStoreIfLocked()) DecorationUIListController::Instance()->AddUIItem(_currentData->Index);
}

}  // namespace Lumo
