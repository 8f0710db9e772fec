#pragma once

#include <optional>

#include "avatar/characters/CharacterItemUI.h"
#include "core/Singletons.h"
#include "data/saves/LocalCharacterInfoData.h"

namespace Lumo {

/// The sheet of saved characters. On the main page the player tries them on and may keep one as the main avatar;
/// in the dress room its plus saves the outfit.
class CharacterSoltScrollController
    : public SceneSingleton<CharacterSoltScrollController, CellGrid<CharacterScrollInfo>> {
public:
    /// Fills it and opens it.
    void LoadData(bool isDressroom);
    void Close();
    bool IsOpen() const { return GetNode().IsActive(); }
    /// The character that is being tried on.
    void SetLocalCharacterInfo(const LocalCharacter& character) { _localCharacterInfo = character; }

    /// Asks first when the character being tried on looks different from the main avatar.
    void OnClickSlotClose();
    void OnClickSelectReset();

protected:
    void OnCreated() override;

private:
    void KeepPicked();

    Ref<Node> _raycastFilterObj, _backButtonObj, _resetButtonObj;
    Ref<Node> _mainAvatarTransform;
    std::optional<LocalCharacter> _localCharacterInfo;
    bool _isDressroom = false;

    REFLECTED(CharacterSoltScrollController)
};

}  // namespace Lumo
