#pragma once

namespace Lumo {

/// Says that the device has no room for the download. Any answer quits the game.
void ShowStorageFullMessage();

}  // namespace Lumo
