#pragma once

#include "studio/ThumbnailType.h"
#include "studio/pickers/Picker.h"

namespace Engine {
class Image;
struct Sprite;
}  // namespace Engine

namespace Lumo {

struct DecorationItemCSVData;

/// One cell of the background picker.
struct PhotoStudioBgItemData {
    /// For a background of the catalogue.
    const DecorationItemCSVData* ItemData = nullptr;
    ThumbnailScrollSpecialType SpecialType = ThumbnailScrollSpecialType::None;
    /// For a custom one.
    int customBgIndex = 0;
};

/// The backgrounds: the import cell, the player's own from the newest on, then the catalogue's by falling index.
class PhotoStudioBgScrollController : public Picker<PhotoStudioBgScrollController, PhotoStudioBgItemData> {
public:
    PhotoStudioBgScrollController() { _baseHeight = 280; }

    void LoadData();
    /// The cells of the catalogue.
    static std::vector<PhotoStudioBgItemData> AddData();
    static std::vector<PhotoStudioBgItemData> SortingList(std::vector<PhotoStudioBgItemData> rows);

    REFLECTED(PhotoStudioBgScrollController)
};

/// A background, or the cell that imports one.
class PhotoStudioBgScrollItemUI : public PickerCell {
public:
    void SetUpdateItem(const PhotoStudioBgItemData& data);
    /// A catalogue or custom background when true; the import face when false.
    void EnableUI(bool enable);
    void EnableImportImage();
    void SetCustomBGUi(int index);
    /// Hide and show the studio's controls, while the device's picture picker is open.
    void DisableUi();
    void EnableUI();
    PurchasePartsType ConvertDecorationItemType() const;

    void OnClickSelectItem();
    /// The studio's controls are hidden until the chooser, its error message or the editor has closed.
    void OnClickImportImage();
    void OnClickDeleteCustomBg();

private:
    /// The picture fills the cell; what is left over is cut off.
    void ShowPicture(const std::shared_ptr<Sprite>& picture);
    void SetPurchaseType();
    void ClearMarks();

    Ref<Node> _photoStudioGroup;
    Ref<Image> _thumbnailImage;
    Ref<Node> _thumbnailbtn, _newImage, _delButtonImage, _importImageGroup;
    PhotoStudioBgItemData _currentItemData;

    REFLECTED(PhotoStudioBgScrollItemUI)
};

/// A row of the background picker.
class PhotoStudioBgScrollItem
    : public CellRow<PhotoStudioBgItemData, PhotoStudioBgScrollItemUI, &PhotoStudioBgScrollItemUI::SetUpdateItem> {
    REFLECTED(PhotoStudioBgScrollItem)
};

}  // namespace Lumo
