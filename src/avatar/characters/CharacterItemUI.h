#pragma once

#include "avatar/CellGrid.h"
#include "data/Enumerations.h"

namespace Engine {
class Image;
}

namespace Lumo {

enum class CharacterScrollType { None, Plus, Character };

/// What one cell of a character list stands for.
struct CharacterScrollInfo {
    /// The saved characters of the main avatar's gender, newest first; `withPlus`, behind the cell that saves one.
    static std::vector<CharacterScrollInfo> ListSaved(bool withPlus);
    bool operator==(const CharacterScrollInfo&) const = default;

    CharacterScrollType ScrollType = CharacterScrollType::None;
    int CharacterIndex = -1;
    Lumo::Gender Gender{};
};

/// A saved character, to be tried on or deleted; or the plus that saves the current outfit as a new one.
class CharacterItemUI : public CommonBehaviour {
public:
    void SetCharacterItem(const CharacterScrollInfo& info);
    void RefreshCharacterItem() { SetCharacterItem(_characterInfo); }
    void EnableUI(bool enable) { _uiGroup->SetActive(enable); }

    void OnClickCharacterPlusBtn();
    void OnClickCharacterDeleteBtn();
    void OnClickCharacterBtn();

private:
    Ref<Node> _uiGroup, _plusUIGroup, _characterUIGroup, _deleteIconImage;
    Ref<Image> _characterImage;
    Ref<Node> _mainAvatarTransform;
    CharacterScrollInfo _characterInfo;

    REFLECTED(CharacterItemUI)
};

/// A row of a character list.
class CharacterScrollItem : public CellRow<CharacterScrollInfo, CharacterItemUI, &CharacterItemUI::SetCharacterItem> {
    REFLECTED(CharacterScrollItem)
};

}  // namespace Lumo
