#pragma once

#include "data/Enumerations.h"
#include "studio/ThumbnailType.h"
#include "studio/pickers/Picker.h"

namespace Engine {
class Image;
}

namespace Lumo {

/// The index of the cell that leads the parts and the motions, and stands for no item.
enum class ThumbnailSlot { Empty = -100 };

/// One cell of the thumbnail panel's grids.
struct ThumbnailScrollInfo {
    bool operator==(const ThumbnailScrollInfo&) const = default;

    ThumbnailType Type = ThumbnailType::None;
    /// Of the catalogue, of a custom background, or the empty slot.
    int Index = 0;
    ThumbnailScrollSpecialType SpecialType = ThumbnailScrollSpecialType::None;
};

/// The thumbnail panel's grid of parts, motions or decorations, in the order that the unlock record gives them.
class ThumbnailScrollController : public Picker<ThumbnailScrollController, ThumbnailScrollInfo> {
public:
    void LoadData(ThumbnailType type, Gender gender, Parts parts);
    Parts CurrentParts() const { return _parts; }
    Gender CurrentGefnder() const { return _gender; }

protected:
    float CellHeightAtIndex(int) const override { return _type == ThumbnailType::BG ? _bgHeight : _baseHeight; }

private:
    ThumbnailType _type = ThumbnailType::None;
    Gender _gender = Gender::None;
    Parts _parts = Parts::None;
    float _bgHeight = 100;

    REFLECTED(ThumbnailScrollController)
};

/// Its grid of large cells. Backgrounds begin with the import cell and the player's own.
class ThumbnailBigScrollController : public Picker<ThumbnailBigScrollController, ThumbnailScrollInfo> {
public:
    ThumbnailBigScrollController() { _baseHeight = 280; }

    void LoadData(ThumbnailType type);

    REFLECTED(ThumbnailBigScrollController)
};

/// The picture of one cell of either grid; the empty slot and the import cell show their icons instead.
class ThumbnailItemUI : public PickerCell {
public:
    void SetItem(const ThumbnailScrollInfo& info);

private:
    Ref<Image> _thumbnailImage;
    Ref<Node> _emptyIcon, _importIcon;

    REFLECTED(ThumbnailItemUI)
};

/// A row of either grid.
class ThumbnailScrollItem : public CellRow<ThumbnailScrollInfo, ThumbnailItemUI, &ThumbnailItemUI::SetItem> {
    REFLECTED(ThumbnailScrollItem)
};

}  // namespace Lumo
