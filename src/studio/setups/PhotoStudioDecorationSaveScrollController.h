#pragma once

#include "studio/setups/SetupCell.h"

namespace Lumo {

/// The cell that saves the stage, then the saved setups of the scene's gender, newest first.
class PhotoStudioDecorationSaveScrollController
    : public Picker<PhotoStudioDecorationSaveScrollController, DecorationSaveScrollInfo> {
public:
    void LoadData();

    REFLECTED(PhotoStudioDecorationSaveScrollController)
};

/// A cell that saves a setup with its avatar, or loads or deletes one.
class PhotoStudioDecorationSaveScrollItemUI : public SetupCell {
public:
    void SetDecorationThumbnailItem(const DecorationSaveScrollInfo& info) { Show(info, false); }
    void RefreshCharacterItem() { SetDecorationThumbnailItem(_currentInfo); }
    static void SaveDecoration();
    static void LoadDecoration(int index);

    void OnClickSave();
    void OnClickImport();
    void OnClickDelete();

    REFLECTED(PhotoStudioDecorationSaveScrollItemUI)
};

/// A row of the setup list.
class PhotoStudioDecorationSaveScrollItem
    : public CellRow<DecorationSaveScrollInfo, PhotoStudioDecorationSaveScrollItemUI,
                     &PhotoStudioDecorationSaveScrollItemUI::SetDecorationThumbnailItem> {
    REFLECTED(PhotoStudioDecorationSaveScrollItem)
};

}  // namespace Lumo
