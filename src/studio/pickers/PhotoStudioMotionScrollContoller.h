#pragma once

#include "studio/pickers/Picker.h"

namespace Engine {
class Image;
}

namespace Lumo {

struct AvatarAnimationCSVData;

/// The cell that stops the avatar, then the motions of the scene's gender.
class PhotoStudioMotionScrollContoller
    : public Picker<PhotoStudioMotionScrollContoller, const AvatarAnimationCSVData*> {
public:
    void LoadData();

    REFLECTED(PhotoStudioMotionScrollContoller)
};

/// A motion: a tap plays it on the posed avatar. The row of index 0 stands for no motion.
class PhotoStudioMotionScrollItemUI : public PickerCell {
public:
    void SetUpdateItem(const AvatarAnimationCSVData* const& row);
    void OnClickSelectItem();
    /// Plays the motion, stands still for the empty cell, or opens the store for a locked one.
    void CheckItem();

private:
    Ref<Image> _thumbnailImage;
    Ref<Node> _newImage, _noMotionImage;
    const AvatarAnimationCSVData* _currentData = nullptr;

    REFLECTED(PhotoStudioMotionScrollItemUI)
};

/// A row of the motion picker.
class PhotoStudioMotionScrollItem : public CellRow<const AvatarAnimationCSVData*, PhotoStudioMotionScrollItemUI,
                                                   &PhotoStudioMotionScrollItemUI::SetUpdateItem> {
    REFLECTED(PhotoStudioMotionScrollItem)
};

}  // namespace Lumo
