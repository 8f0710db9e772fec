/*
 * Fills the strip of category icons from one icon set and keeps the selected category and the
 * gender. The cells look both up in the controller above them, so these must be set before the
 * cells refresh. A tap swaps the panels and raises Chosen, but leaves the selection to SelectIcon.
 */
#include "avatar/dress_room/PartsTypeListScrollController.h"

#include "core/CommonUtility.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Image.h"

namespace Lumo {

DESCRIBE(PartsTypeListScrollController, TableViewControllerBase) {
    MEMBERS(_listInfo);
}

DESCRIBE(PartsTypeListScrollItem, CommonBehaviour) {
    MEMBERS(_button, _icon, _categoryObj, _itemObj, OnClickIcon);
}

Parts PartsTypeListScrollController::LoadData(Gender gender, Parts defaultSelectParts) {
    _currentGender = gender;
    const PartsScrollInfo* set = _listInfo->GetPartsScrollInfo(UIABTestType::None);
    // Without an icon set the strip is empty and the requested category is returned as it came,
    // even None.
    _selectedParts = defaultSelectParts == Parts::None && set ? set->DefaultSelectParts : defaultSelectParts;
    _tableData = set ? set->ListInfo : std::vector<PartsIconInfo>();
    CachedScrollView().Stop();
    CachedScrollView().SetHorizontalPosition(0);
    OnScrollPosChanged({0, 0});
    UpdateContents();
    return _selectedParts;
}

void PartsTypeListScrollController::SelectIcon(const PartsIconInfo& icon) {
    // Set before the cells are told, because RefreshContent compares each icon with it to disable
    // the selected one.
    _selectedParts = icon.PartsType;
    SelectContent(icon);
}

void PartsTypeListScrollItem::UpdateContent(const PartsIconInfo& icon) {
    _info = icon;
    RefreshContent();
}

void PartsTypeListScrollItem::RefreshContent() {
    _icon->SetSprite(_info.EnableButtonSprite);
    _button->SetInteractable(_info.PartsType != GetNode().GetAbove<PartsTypeListScrollController>()->SelectedParts());
}

void PartsTypeListScrollItem::OnClickIcon() {
    CommonUtility::SetActive(_categoryObj, false);
    CommonUtility::SetActive(_itemObj, true);
    Chosen.Raise(GetNode().GetAbove<PartsTypeListScrollController>()->CurrentGender(), _info.PartsType);
}

}  // namespace Lumo
