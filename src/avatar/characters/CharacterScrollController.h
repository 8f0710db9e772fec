#pragma once

#include "avatar/characters/CharacterItemUI.h"
#include "core/Singletons.h"

namespace Lumo {

/// The saved characters in the older thumbnail panel, three to a row behind the plus.
class CharacterScrollController : public SceneSingleton<CharacterScrollController, CellGrid<CharacterScrollInfo>> {
public:
    /// Fills it and shows it.
    void LoadData() { ShowFromTop(CharacterScrollInfo::ListSaved(true), 3); }

protected:
    void OnCreated() override;

    REFLECTED(CharacterScrollController)
};

}  // namespace Lumo
