/*
 * Shows the grid of categories and leads from it to the items of the one tapped. The controller
 * keeps the gender, and the cells read it from there both to set their new mark and to open a
 * list, so it has to be set by `LoadData` before they are used. `OpenItem` swaps the panels, fills
 * the matching list and moves the camera view to suit the category.
 */
#include "avatar/dress_room/DressRoomCategoryScrollController.h"

#include "avatar/MainSceneAvatarController.h"
#include "avatar/catalogue/PartsUtility.h"
#include "avatar/dress_room/DressRoomItemLists.h"
#include "data/text/LanguageUtility.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "unlocks/store/PackageItemUtility.h"

namespace Lumo {
namespace {

constexpr size_t IconsPerRow = 3;

// Needs the controller to exist, as the instance is used without a test.
Gender ShownGender() {
    return DressRoomCategoryScrollController::Instance()->CurrentGender();
}

}  // namespace

DESCRIBE(DressRoomCategoryScrollController, TableViewControllerBase) {
    MEMBERS(_listInfo, _categoryText);
}

DESCRIBE(DressRoomCategoryScrollItemUI, CommonBehaviour) {
    MEMBERS(_uiGroup, _newImage, _icon, _caption, _categoryObj, _itemObj, _skinItemObj, _backButton, _itemNameText,
            _skinNameText, OnClickIcon);
}

DESCRIBE(DressRoomCategoryScrollItem, CommonBehaviour) {
    MEMBERS(_cells);
}

void DressRoomCategoryScrollController::LoadData(Gender gender) {
    _currentGender = gender;
    const PartsScrollInfo* set = _listInfo->GetPartsScrollInfo(UIABTestType::None);
    // A missing icon set leaves an empty grid instead of failing.
    ShowFromTop(set ? set->ListInfo : std::vector<PartsIconInfo>(), IconsPerRow);
    _categoryText->SetText(LanguageUtility::GetDescription("DRESSROOM_CATEGORY"));
}

void DressRoomCategoryScrollItemUI::UpdateUi(const PartsIconInfo& info) {
    _info = info;
    _icon->SetSprite(info.EnableButtonSprite);
    _caption->SetText(ConvertPartsName(info.PartsType));
    // Either source is enough for the mark. The first depends on the gender shown, the second only
    // on the category, so a package can mark a category that has no new item for this gender.
    _newImage->SetActive(PartsUtility::IsContainsNewItem(info.PartsType, ShownGender()) ||
                         PackageItemUtility::IsPurchaseNewMark(info.PartsType));
}

void DressRoomCategoryScrollItemUI::OpenItem() {
    const Parts category = _info.PartsType;
    // Skin colours have a panel, a title and a list of their own, so this one flag must steer all
    // three alike. Otherwise a list could be filled while its panel is hidden.
    const bool isSkin = category == Parts::SkinColor;
    _categoryObj->SetActive(false);
    _backButton->SetActive(true);
    _itemObj->SetActive(!isSkin);
    _skinItemObj->SetActive(isSkin);
    (isSkin ? _skinNameText : _itemNameText)->SetText(ConvertPartsName(category));
    if (isSkin) {
        DressRoomSkinItemScrollController::Instance()->LoadData(ShownGender(), category);
    } else {
        DressRoomPartItemScrollController::Instance()->LoadData(ShownGender(), category);
    }
    MainSceneAvatarController::Instance()->CategorySelectCharacterMove(PartsUtility::GetZoomType(category));
}

}  // namespace Lumo
