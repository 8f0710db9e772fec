#pragma once

#include "studio/DecorationItemUtility.h"
#include "studio/ThumbnailType.h"
#include "studio/pickers/Picker.h"

namespace Engine {
class Image;
}

namespace Lumo {

/// The stickers or the speech bubbles, whichever were asked for last.
class PhotoStudioDecoScrollContoller : public Picker<PhotoStudioDecoScrollContoller, const DecorationItemCSVData*> {
public:
    using Rows = DecorationItemUtility::Rows;

    /// Empty for any type but Decoration_2D and SpeechBubble.
    void LoadData(ThumbnailType thumbnailType);
    static Rows AddData(ThumbnailType thumbnailType);
    /// What is new or just granted comes first; each group by falling index.
    static Rows SortingList(Rows rows, ThumbnailType thumbnailType);

    REFLECTED(PhotoStudioDecoScrollContoller)
};

/// A sticker or speech bubble: a tap places it on the stage.
class PhotoStudioDecoScrollItemUI : public PickerCell {
public:
    void SetUpdateItem(const DecorationItemCSVData* const& row);
    void OnClickItem();
    /// Places the item, or opens the store for a locked one.
    void CheckItem();

private:
    Ref<Image> _thumbnailImage;
    Ref<Node> _newImage;
    const DecorationItemCSVData* _currentData = nullptr;

    REFLECTED(PhotoStudioDecoScrollItemUI)
};

/// A row of the sticker and speech bubble picker.
class PhotoStudioDecoScrollItem : public CellRow<const DecorationItemCSVData*, PhotoStudioDecoScrollItemUI,
                                                 &PhotoStudioDecoScrollItemUI::SetUpdateItem> {
    REFLECTED(PhotoStudioDecoScrollItem)
};

}  // namespace Lumo
