#pragma once

#include "avatar/characters/CharacterItemUI.h"
#include "studio/pickers/Picker.h"

namespace Engine {
class Image;
}

namespace Lumo {

/// The saved characters of the main avatar's gender, newest first.
class PhotoStudioCharacterSoltScrollController
    : public Picker<PhotoStudioCharacterSoltScrollController, CharacterScrollInfo> {
public:
    /// Both give the same list.
    enum class MenuType { Plus, Normal };

    void LoadData(MenuType menuType);
    void OnClickSlotClose() { DisAppearAction(); }

    REFLECTED(PhotoStudioCharacterSoltScrollController)
};

/// A saved character: a tap poses it on the stage.
class PhotoStudioCharacterItemUI : public PickerCell {
public:
    void SetCharacterItem(const CharacterScrollInfo& info);
    void RefreshCharacterItem() { SetCharacterItem(_characterInfo); }

    void OnClickCharacterBtn();
    void OnClickCharacterDeleteBtn();

private:
    Ref<Node> _characterUIGroup;
    Ref<Image> _characterImage;
    /// Where the character is posed.
    Ref<Node> _avatarTransform;
    Ref<Node> _deleteImage;
    CharacterScrollInfo _characterInfo;

    REFLECTED(PhotoStudioCharacterItemUI)
};

/// A row of the character picker.
class PhotoStudioCharacterScrollItem
    : public CellRow<CharacterScrollInfo, PhotoStudioCharacterItemUI, &PhotoStudioCharacterItemUI::SetCharacterItem> {
    REFLECTED(PhotoStudioCharacterScrollItem)
};

}  // namespace Lumo
