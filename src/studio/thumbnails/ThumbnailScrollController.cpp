/*
 * Builds the two grids of thumbnails and draws their cells. Each LoadData gathers cells from the
 * catalogue's sorted indices, with special cells in front where the type has them, and passes them
 * on with the number per row. SetItem later turns one such cell into a picture or an icon. A
 * cell's type, index and special type together say what it shows, so the same index can mean
 * different things.
 */
#include "studio/thumbnails/ThumbnailScrollController.h"

#include <algorithm>

#include "avatar/catalogue/AvatarAnimationUtility.h"
#include "avatar/catalogue/ItemOrder.h"
#include "avatar/catalogue/PartsUtility.h"
#include "core/CommonUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/graphics/Image.h"
#include "studio/DecorationItemUtility.h"

namespace Lumo {

namespace {

using Cells = std::vector<ThumbnailScrollInfo>;

constexpr size_t SmallCellsPerRow = 6, LargeCellsPerRow = 3;
constexpr int EmptySlot = static_cast<int>(ThumbnailSlot::Empty);

// Types other than these three give an empty list, and so no catalogue cells.
std::vector<int> DecorationsOf(ThumbnailType type) {
    switch (type) {
        case ThumbnailType::BG: return ItemOrder::GetSortDecorationIndexList({DecorationItemType::BG});
        case ThumbnailType::Decoration_2D: return ItemOrder::GetSortDecorationIndexList({DecorationItemType::UI});
        case ThumbnailType::SpeechBubble:
            return ItemOrder::GetSortDecorationIndexList({DecorationItemType::Speech_Bubble});
        default: return {};
    }
}

// All three fields are compared. A custom background 5 and a catalogue background 5 differ in
// special type, so both stay, while a second catalogue 5 is dropped.
void AddOnce(Cells& cells, const ThumbnailScrollInfo& cell) {
    if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
}

std::shared_ptr<Sprite> PictureOf(const ThumbnailScrollInfo& cell) {
    // These cells go first because their index names no item: the import cell carries 0, which
    // would otherwise be looked up in the catalogue.
    if (cell.Index == EmptySlot || cell.SpecialType == ThumbnailScrollSpecialType::BGAdd) return nullptr;
    // Tested before the type, because a custom background also has type BG and would end in the
    // catalogue lookup below.
    if (cell.SpecialType == ThumbnailScrollSpecialType::CustomBG)
        return OffLineDataManager::Instance().CustomBGInfo().GetCustomBGSprite(cell.Index);
    if (cell.Type == ThumbnailType::Parts) return PartsUtility::GetPartsThumbnailImage(cell.Index);
    if (cell.Type == ThumbnailType::Motion) return AvatarAnimationUtility::GetAnimationThumbnail(cell.Index);
    return DecorationItemUtility::GetDecorationItemThumbnail(cell.Index);
}

}  // namespace

DESCRIBE(ThumbnailScrollController, TableViewControllerBase) {
    MEMBERS(_baseHeight, _bgHeight);
}

DESCRIBE(ThumbnailBigScrollController, TableViewControllerBase) {
    MEMBERS(_baseHeight);
}

DESCRIBE(ThumbnailScrollItem, CommonBehaviour) {
    type.Add("_itemUIList", &Reflected::_cells);
}

DESCRIBE(ThumbnailItemUI, CommonBehaviour) {
    MEMBERS(_uiGroup, _thumbnailImage, _emptyIcon, _importIcon);
}

void ThumbnailScrollController::LoadData(ThumbnailType type, Gender gender, Parts parts) {
    // The type must be stored before the cells are shown, because CellHeightAtIndex picks the row
    // height by it.
    _type = type;
    _gender = gender;
    _parts = parts;
    Cells cells;
    // Only parts and motions can be set to nothing, so only they get the empty slot. It leads the
    // grid whatever the sort order.
    if (type == ThumbnailType::Parts || type == ThumbnailType::Motion) cells.push_back({type, EmptySlot});
    const std::vector<int> indices = type == ThumbnailType::Parts    ? ItemOrder::GetSortPartsIndexList(gender, parts)
                                     : type == ThumbnailType::Motion ? ItemOrder::GetSortMotionIndexList(gender)
                                                                     : DecorationsOf(type);
    for (const int index : indices) AddOnce(cells, {type, index});
    // Backgrounds get 3 cells in a row and the rest 6, so 12 backgrounds fill 4 rows and 12 parts
    // with the empty slot need 3.
    ShowFromTop(cells, type == ThumbnailType::BG ? LargeCellsPerRow : SmallCellsPerRow);
}

void ThumbnailBigScrollController::LoadData(ThumbnailType type) {
    Cells cells;
    if (type == ThumbnailType::BG) {
        cells.push_back({type, 0, ThumbnailScrollSpecialType::BGAdd});
        // The player's backgrounds keep the order of their saved list, between the import cell and
        // the catalogue's.
        for (const auto& custom : OffLineDataManager::Instance().CustomBGInfo().CustomBGList)
            AddOnce(cells, {type, custom.Index, ThumbnailScrollSpecialType::CustomBG});
    }
    for (const int index : DecorationsOf(type)) AddOnce(cells, {type, index});
    ShowFromTop(cells, LargeCellsPerRow);
}

void ThumbnailItemUI::SetItem(const ThumbnailScrollInfo& info) {
    _thumbnailImage->SetSprite(PictureOf(info));
    // A cell without a picture switches its image off, which leaves just the icon, if it has one.
    _thumbnailImage->SetEnabled(_thumbnailImage->GetSprite() != nullptr);
    // Both icons are set on each call, so a cell that is filled again does not keep the icon of
    // its last content.
    CommonUtility::SetActive(_emptyIcon, info.Index == EmptySlot);
    CommonUtility::SetActive(_importIcon, info.SpecialType == ThumbnailScrollSpecialType::BGAdd);
}

}  // namespace Lumo
