#pragma once

#include "avatar/CellGrid.h"
#include "data/Enumerations.h"

namespace Engine {
class Image;
}

namespace Lumo {

struct PartsCSVData;

/// What one cell of the dress room's lists stands for.
struct PartsScrollData {
    bool operator==(const PartsScrollData&) const = default;

    /// The category of its list.
    Parts PartsType = Parts::None;
    /// Of a part, or of a skin colour in that category's list.
    int Index = -1;
};

/// An item or a skin colour. A tap puts it on, or takes a worn item off.
class DressRoomPartItemUI : public CommonBehaviour {
public:
    void SetPartItem(const PartsScrollData& info);
    void RefreshCharacterItem() { SetPartItem(_currentInfo); }
    const PartsScrollData& CurrentInfo() const { return _currentInfo; }
    void EnableUI(bool enable) { _uiGroup->SetActive(enable); }
    /// Shows or hides the frame of a worn item.
    void SelectItem(bool isSelect) { _selectImage->SetActive(isSelect); }

    void OnClickItem();
    /// Puts it on. An empty slot brings the category's default back, or takes every set off.
    void SelectItem();

private:
    void ShowSkinColor();
    void ShowPart(const PartsCSVData* row);

    Ref<Node> _uiGroup, _newImage, _selectImage, _emptySlotImage;
    Ref<Image> _thumbnailImage, _background;
    PartsScrollData _currentInfo;

    REFLECTED(DressRoomPartItemUI)
};

/// A row of items or skin colours.
class DressRoomPartScrollItem
    : public CellRow<PartsScrollData, DressRoomPartItemUI, &DressRoomPartItemUI::SetPartItem> {
    REFLECTED(DressRoomPartScrollItem)
};

}  // namespace Lumo
