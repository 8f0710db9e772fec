#pragma once

#include "studio/setups/SetupCell.h"

namespace Lumo {

using DecorationThumbnailScrollType = DecorationSaveType;
using DecorationThumbnailScrollInfo = DecorationSaveScrollInfo;

/// The thumbnail panel's list of setups: the cell that saves, then those of both genders, newest first.
class DecorationThumbnailScrollController
    : public Picker<DecorationThumbnailScrollController, DecorationThumbnailScrollInfo> {
public:
    void LoadData();

    REFLECTED(DecorationThumbnailScrollController)
};

/// A cell that saves, loads or deletes a setup, and leaves the avatar alone.
class DecorationThumbnailItemUI : public SetupCell {
public:
    void SetDecorationThumbnailItem(const DecorationThumbnailScrollInfo& info);
    static void SaveDecoration();
    static void LoadDecoration(int index);

    /// Beyond the free setups, a save takes a rewarded advertisement.
    void OnClickSave();
    void OnClickThumbnailI();
    void OnClickDelete();

    REFLECTED(DecorationThumbnailItemUI)
};

/// A row of that list.
class DecorationThumbnailScrollItem : public CellRow<DecorationThumbnailScrollInfo, DecorationThumbnailItemUI,
                                                     &DecorationThumbnailItemUI::SetDecorationThumbnailItem> {
    REFLECTED(DecorationThumbnailScrollItem)
};

}  // namespace Lumo
