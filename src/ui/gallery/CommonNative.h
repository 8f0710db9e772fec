#pragma once

#include "platform/Errors.h"

namespace Lumo {

/// Calls into the operating system.
struct CommonNative {
    /// Opens the settings page on which the player can grant the storage permission. A failure is only logged.
    static void ApplicationDetailPop();
    /// Tells the player, in their language, that the system could not open what they asked for.
    static void TellMissing(Platform::Missing what);
};

}  // namespace Lumo
