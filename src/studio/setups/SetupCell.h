#pragma once

#include "studio/pickers/Picker.h"

namespace Engine {
class Image;
}

namespace Lumo {

enum class DecorationSaveType { Plus = -2, None = 0, Thumbnail, Empty };

/// One cell of a list of setups.
struct DecorationSaveScrollInfo {
    DecorationSaveType ScrollType = DecorationSaveType::None;
    /// The setup's index; 0 for the Plus cell.
    int DecorationDataIndex = 0;
};

/// The look of a cell in a list of setups: a thumbnail, or the plus that saves a new one.
class SetupCell : public PickerCell {
protected:
    void Show(const DecorationSaveScrollInfo& info, bool withAdIcon);

    DecorationSaveScrollInfo _currentInfo;

private:
    Ref<Node> _thumbnailGroup, _plusGroup, _adIcon;
    Ref<Image> _thumbnailImage;

    REFLECTED(SetupCell)
};

}  // namespace Lumo
