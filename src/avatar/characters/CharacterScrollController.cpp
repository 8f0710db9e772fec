/*
 * Hides the grid of saved characters on creation, so that it stays out of sight until `LoadData`
 * fills it.
 */
#include "avatar/characters/CharacterScrollController.h"

#include "engine/reflect/Describe.h"

namespace Lumo {

DESCRIBE(CharacterScrollController, TableViewControllerBase) {}

void CharacterScrollController::OnCreated() {
    SceneSingleton::OnCreated();
    DisAppearAction();
}

}  // namespace Lumo
