/*
 * Fills the background grid and answers taps on its cells. LoadData lists the import cell, the
 * player's own backgrounds and the catalogue, and SetUpdateItem binds each entry to a cell. The
 * cell keeps that entry, and the tap handlers read it later to choose, import or delete. Custom
 * backgrounds are read from the saved data on each use, so a deletion must change that data before
 * the list is loaded again.
 */
#include "studio/pickers/PhotoStudioBgScrollController.h"

#include <algorithm>

#include "core/CommonUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "data/text/LanguageUtility.h"
#include "delivery/analytics/AnalyticsEventLog.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/WidgetRect.h"
#include "engine/widgets/graphics/Image.h"
#include "studio/DecorationItemUtility.h"
#include "studio/background/CustomBGController.h"
#include "studio/stage/DecorationBGController.h"
#include "ui/gallery/GalleryPickerUtility.h"
#include "ui/messages/MessageBoxUtility.h"
#include "unlocks/store/PackageItemUtility.h"

namespace Lumo {

namespace {

constexpr size_t CellsPerRow = 4;
constexpr float UnusedResizeSide = 512;

LocalCustomBGData& CustomBackgrounds() {
    return OffLineDataManager::Instance().CustomBGInfo();
}

/// A number that no saved setup names either: loading one whose picture was deleted must not show another.
int NextCustomBGIndex() {
    return CustomBackgrounds().GetNextMinIndex(OffLineDataManager::Instance().DecorationInfo().CustomBGIndices());
}

}  // namespace

DESCRIBE(PhotoStudioBgScrollController, TableViewControllerBase) {
    MEMBERS(_baseHeight);
}

DESCRIBE(PhotoStudioBgScrollItem, CommonBehaviour) {
    // The code calls the row's cells _cells, but they are reflected under this other name, so the
    // string must not simply follow a rename of the member.
    type.Add("_bgItemUIList", &Reflected::_cells);
}

DESCRIBE(PhotoStudioBgScrollItemUI, CommonBehaviour) {
    MEMBERS(_photoStudioGroup, _uiGroup, _thumbnailImage, _thumbnailbtn, _newImage, _lockImage, _adImage,
            _delButtonImage, _importImageGroup, OnClickSelectItem, OnClickImportImage, OnClickDeleteCustomBg);
}

void PhotoStudioBgScrollController::LoadData() {
    std::vector<PhotoStudioBgItemData> cells{{nullptr, ThumbnailScrollSpecialType::BGAdd}};
    // An entry whose sprite is null gets no cell. Only its index goes into the cell; SetCustomBGUi
    // looks the picture up by that index.
    for (const LocalCustomBGData::CustomBGData& custom : CustomBackgrounds().CustomBGList)
        if (custom.CustomBGSprite.Get()) cells.push_back({nullptr, ThumbnailScrollSpecialType::CustomBG, custom.Index});
    for (const PhotoStudioBgItemData& cell : SortingList(AddData())) cells.push_back(cell);
    ShowFromTop(cells, CellsPerRow);
}

std::vector<PhotoStudioBgItemData> PhotoStudioBgScrollController::AddData() {
    std::vector<PhotoStudioBgItemData> cells;
    for (const auto* row : DecorationItemUtility::GetOfferedList(DecorationItemType::BG)) cells.push_back({row});
    return cells;
}

// Reads ItemData of every entry without a test, so only catalogue cells may be passed. That is why
// LoadData adds the import and custom cells outside the sort. Indices 3, 12, 7 come out as 12, 7,
// 3.
std::vector<PhotoStudioBgItemData> PhotoStudioBgScrollController::SortingList(std::vector<PhotoStudioBgItemData> rows) {
    std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.ItemData->Index > b.ItemData->Index; });
    return rows;
}

void PhotoStudioBgScrollItemUI::SetUpdateItem(const PhotoStudioBgItemData& data) {
    _currentItemData = data;
    switch (data.SpecialType) {
        case ThumbnailScrollSpecialType::BGAdd: return EnableImportImage();
        // EnableUI(true) also turns off the import face, which this cell may have shown for its
        // previous entry.
        case ThumbnailScrollSpecialType::CustomBG: EnableUI(true); return SetCustomBGUi(data.customBgIndex);
        case ThumbnailScrollSpecialType::None: break;
    }
    // An entry with neither a row nor a special type is an empty place in the grid. It is hidden,
    // and the return below keeps the null row from being read.
    EnableUI(data.ItemData != nullptr);
    if (!data.ItemData) return;
    ShowPicture(DecorationItemUtility::GetDecorationItemThumbnail(data.ItemData->Index));
    // The same cell may have shown a custom background before, and only those can be deleted.
    _delButtonImage->SetActive(false);
    SetPurchaseType();
}

void PhotoStudioBgScrollItemUI::EnableUI(bool enable) {
    _uiGroup->SetActive(enable);
    _importImageGroup->SetActive(!enable);
    _thumbnailbtn->SetActive(enable);
}

// The import cell may take the place of a cell that the last row left empty, so it shows itself.
void PhotoStudioBgScrollItemUI::EnableImportImage() {
    _uiGroup->SetActive(true);
    _thumbnailbtn->SetActive(false);
    ClearMarks();
    _delButtonImage->SetActive(false);
    _importImageGroup->SetActive(true);
}

void PhotoStudioBgScrollItemUI::SetCustomBGUi(int index) {
    ClearMarks();
    _delButtonImage->SetActive(true);
    ShowPicture(CustomBackgrounds().GetCustomBGSprite(index));
}

// More than looks depend on this: OpenStoreIfLocked takes the lock mark as the lock itself. A mark
// left over from a catalogue background would send a tap on a custom one to the store.
void PhotoStudioBgScrollItemUI::ClearMarks() {
    SetLockMarks(false, false);
    _newImage->SetActive(false);
}

void PhotoStudioBgScrollItemUI::DisableUi() {
    _photoStudioGroup->SetActive(false);
}

void PhotoStudioBgScrollItemUI::EnableUI() {
    CommonUtility::SetActive(_photoStudioGroup, true);
}

// Import and custom cells have no row and so give None.
PurchasePartsType PhotoStudioBgScrollItemUI::ConvertDecorationItemType() const {
    switch (_currentItemData.ItemData ? _currentItemData.ItemData->ItemType : DecorationItemType::None) {
        case DecorationItemType::BG: return PurchasePartsType::BG;
        case DecorationItemType::Speech_Bubble: return PurchasePartsType::SpeechBubble;
        case DecorationItemType::UI: return PurchasePartsType::UI;
        case DecorationItemType::None: break;
    }
    return PurchasePartsType::None;
}

void PhotoStudioBgScrollItemUI::ShowPicture(const std::shared_ptr<Sprite>& picture) {
    _thumbnailImage->SetSprite(picture);
    _thumbnailImage->SetEnabled(picture != nullptr);
    if (!picture) return;
    // The parent's size is the measure because the image's own rect is what gets resized. The
    // larger ratio makes the picture cover both sides: a 400 by 400 picture in a 200 by 100 cell
    // needs 0.5 and 0.25, takes 0.5 and becomes 200 by 200, leaving 100 of its height over.
    const Vec2 needed = _thumbnailImage->GetNode().Parent()->GetRect()->Size() / picture->size;
    _thumbnailImage->GetRect().SetSize(picture->size * std::max(needed.x, needed.y));
}

void PhotoStudioBgScrollItemUI::SetPurchaseType() {
    const DecorationItemCSVData* row = _currentItemData.ItemData;
    SetLockMarks(row && IsLockedPurchase(row->PurchaseType), false);
    // A free background never gets the new mark, even when it is fresh. Any other gets it when it
    // is fresh or while the package mark for backgrounds is on.
    _newImage->SetActive(row && row->PurchaseType != PurchaseType::Free &&
                         (IsFresh(*row) || PackageItemUtility::IsPurchaseNewMark(PurchasePartsType::BG)));
}

void PhotoStudioBgScrollItemUI::OnClickSelectItem() {
    const DecorationItemCSVData* row = _currentItemData.ItemData;
    if (OpenStoreIfLocked()) return;
    // Without a row the entry is a custom background. The flag tells which of the two kinds of
    // index is being passed.
    DecorationBGController::Instance()->SetBG(row ? row->Index : _currentItemData.customBgIndex, !row);
}

void PhotoStudioBgScrollItemUI::OnClickImportImage() {
    AnalyticsEventLog::LogEvent(AnalyticsEvent::photostudio_tap_bg_import);
    DisableUi();
    // The group, not the cell: the controls come back even when the list is rebuilt meanwhile.
    const auto showControls = [group = _photoStudioGroup] { CommonUtility::SetActive(group, true); };
    // The number is picked only once a picture has arrived. When the editor opens, the controls
    // stay hidden and are not brought back here; a missing editor or an empty picture brings them
    // back at once.
    const auto edit = [showControls](Bitmap picture, float, float) {
        const auto editor = CustomBGController::Instance();
        if (!editor || picture.Empty()) return showControls();
        editor->OpenController(NextCustomBGIndex(), Sprite::FromBitmap(std::move(picture)));
    };
    const auto fail = [showControls](const std::string&) {
        // Both callbacks of the message are showControls, so the studio does not stay without
        // controls whichever one is called.
        MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("MAIN_BG_IMAGE_FAIL"), showControls,
                                             showControls);
    };
    GalleryPickerUtility::OpenGallery(edit, fail, showControls, false, false, UnusedResizeSide, UnusedResizeSide);
}

void PhotoStudioBgScrollItemUI::OnClickDeleteCustomBg() {
    // The index is copied because the cell may be bound to another entry while the question is
    // open. The data is deleted and saved first, as LoadData builds the new list from it. The
    // stage and the list may be gone by then, so both are tested.
    const auto remove = [index = _currentItemData.customBgIndex] {
        CustomBackgrounds().DeleteCustomBGData(index);
        OffLineDataManager::Instance().SaveCustomBGInfoData();
        if (const auto stage = DecorationBGController::Instance()) stage->ForgetCustomBG(index);
        if (const auto list = PhotoStudioBgScrollController::Instance()) list->LoadData();
    };
    MessageBoxUtility::MessageBoxConfirmCancel(LanguageUtility::GetDescription("MAIN_BG_MSG_DELETE"), remove);
}

}  // namespace Lumo
