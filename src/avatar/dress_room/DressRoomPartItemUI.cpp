/*
 * Draws one item of the dress room and puts it on or takes it off when tapped. `SetPartItem`
 * stores the item and works out its mark from what the avatar wears, so a change of outfit is
 * followed by a refresh of the list. Skin colours take a path of their own, because their index
 * belongs to another table than that of the parts.
 */
#include "avatar/dress_room/DressRoomPartItemUI.h"

#include "avatar/MainSceneAvatarController.h"
#include "avatar/catalogue/PartsUtility.h"
#include "avatar/catalogue/SkinColorUtility.h"
#include "avatar/dress_room/Categories.h"
#include "avatar/dress_room/DressRoomItemLists.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/graphics/Image.h"
#include "unlocks/store/PackageItemUtility.h"

namespace Lumo {
namespace {

MainSceneAvatarController& Avatars() {
    return *MainSceneAvatarController::Instance();
}

// A template, so that rows of parts and of skin colours share one rule. A row's own new flags
// count at once, but an ad or locked item also gets the mark while the package mark is on for its
// category.
template <class Row>
bool HasNewMark(const Row* row, Parts category) {
    if (!row) return false;
    return row->IsNew() || row->IsNew_FirstLoginCheck() ||
           ((row->IsAdItem() || row->IsLockItem()) && PackageItemUtility::IsPurchaseNewMark(category));
}

// The empty slot of the set category stands for wearing no set. It needs its own handling both for
// the mark and for the tap.
bool IsNoSet(const PartsCSVData& row) {
    return row.IsSlotDefaultResource() && PartsUtility::GetPartsType(row.Parts) == Parts::Set;
}

bool WearsSet() {
    if (!Avatars().Avatar()) return false;
    const auto& outfit = Avatars().Avatar()->PartsController().GetEquipPartsList();
    return std::any_of(outfit.begin(), outfit.end(),
                       [](const EquipPartsInfo& worn) { return worn.partsData->IsSetParts(); });
}

}  // namespace

DESCRIBE(DressRoomPartItemUI, CommonBehaviour) {
    MEMBERS(_uiGroup, _newImage, _selectImage, _emptySlotImage, _thumbnailImage, _background, OnClickItem);
}

DESCRIBE(DressRoomPartScrollItem, CommonBehaviour) {
    type.Add("_dreesRoomPartItemList", &DressRoomPartScrollItem::_cells);
}

void DressRoomPartItemUI::SetPartItem(const PartsScrollData& info) {
    _currentInfo = info;
    EnableUI(true);
    info.PartsType == Parts::SkinColor ? ShowSkinColor() : ShowPart(PartsUtility::GetPartsInfo(info.Index));
    // Done after either path, since both have set the sprite by then; an image without one is
    // switched off.
    _thumbnailImage->SetEnabled(_thumbnailImage->GetSprite() != nullptr);
}

void DressRoomPartItemUI::ShowSkinColor() {
    const int index = _currentInfo.Index;
    SelectItem(Avatars().isEquipSkinColorParts(index));
    _background->SetColor(SkinColorUtility::GetSkinColor(index));
    // A cell may have shown something else before, so what a skin colour doesn't use is cleared as
    // well.
    _thumbnailImage->SetSprite(nullptr);
    _emptySlotImage->SetActive(false);
    _newImage->SetActive(HasNewMark(SkinColorUtility::GetSkinColorInfo(index), Parts::SkinColor));
}

void DressRoomPartItemUI::ShowPart(const PartsCSVData* row) {
    const bool isEmptySlot = row && row->IsSlotDefaultResource();
    // The no-set slot is marked when no worn item is a set, instead of being looked up as a worn
    // item. A missing row is never marked.
    SelectItem(row && (IsNoSet(*row) ? !WearsSet() : Avatars().IsEquipParts(row->Index)));
    _background->SetColor(Color::White());
    _thumbnailImage->SetSprite(isEmptySlot ? nullptr : PartsUtility::GetPartsThumbnailImage(_currentInfo.Index));
    _emptySlotImage->SetActive(isEmptySlot);
    _newImage->SetActive(HasNewMark(row, _currentInfo.PartsType));
}

void DressRoomPartItemUI::OnClickItem() {
    if (!Avatars().Avatar()) return;
    if (_currentInfo.PartsType == Parts::SkinColor) {
        Avatars().Avatar()->SetSkinColor(_currentInfo.Index);
        // The refresh also takes the mark off the colour chosen before.
        DressRoomSkinItemScrollController::Instance()->RefreshList();
    } else if (Avatars().IsEquipParts(_currentInfo.Index)) {
        // A second tap on a worn item takes it off.
        Avatars().RemoveParts(_currentInfo.Index);
        DressRoomPartItemScrollController::Instance()->RefreshList();
    } else {
        SelectItem();
    }
}

void DressRoomPartItemUI::SelectItem() {
    const PartsCSVData* row = PartsUtility::GetPartsInfo(_currentInfo.Index);
    if (!row || !Avatars().Avatar()) return;
    LogEvnet(PartsUtility::GetPartsType(row->Parts), row->Gender);
    if (IsNoSet(*row)) {
        Avatars().Avatar()->RemoveSetParts();
    } else if (row->IsSlotDefaultResource()) {
        Avatars().SetDefaultParts(row->Parts, row->Index);
    } else {
        // The motion is chosen from all the parts the item covers, whereas the analytics call
        // above gets the single category.
        Avatars().EquipParts(row->Index, true, ConvertParstMotionType(row->Parts));
    }
    DressRoomPartItemScrollController::Instance()->RefreshList();
    // Comes after the refresh, which may set the mark anew from the outfit; the tapped empty slot
    // is to end up marked in any case.
    if (row->IsSlotDefaultResource()) SelectItem(true);
}

}  // namespace Lumo
