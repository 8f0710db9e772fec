#pragma once

#include "avatar/CellGrid.h"
#include "avatar/dress_room/Categories.h"
#include "core/Singletons.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Lumo {

/// The dress room's grid of categories.
class DressRoomCategoryScrollController
    : public SceneSingleton<DressRoomCategoryScrollController, CellGrid<PartsIconInfo>> {
public:
    void LoadData(Gender gender);
    Gender CurrentGender() const { return _currentGender; }

private:
    Ref<PartsIconSets> _listInfo;
    Ref<Text> _categoryText;
    Gender _currentGender = Gender::None;

    REFLECTED(DressRoomCategoryScrollController)
};

/// The icon of one category, which opens its items and frames the doll for them.
class DressRoomCategoryScrollItemUI : public CommonBehaviour {
public:
    void UpdateUi(const PartsIconInfo& info);
    void EnableUI(bool enable) { _uiGroup->SetActive(enable); }
    void OnClickIcon() { OpenItem(); }
    void OpenItem();

private:
    Ref<Node> _uiGroup, _newImage;
    Ref<Image> _icon;
    Ref<Text> _caption;
    /// The panels and titles that a tap switches.
    Ref<Node> _categoryObj, _itemObj, _skinItemObj, _backButton;
    Ref<Text> _itemNameText, _skinNameText;
    PartsIconInfo _info;

    REFLECTED(DressRoomCategoryScrollItemUI)
};

/// A row of categories.
class DressRoomCategoryScrollItem
    : public CellRow<PartsIconInfo, DressRoomCategoryScrollItemUI, &DressRoomCategoryScrollItemUI::UpdateUi> {
    REFLECTED(DressRoomCategoryScrollItem)
};

}  // namespace Lumo
