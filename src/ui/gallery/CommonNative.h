#pragma once

namespace Lumo {

/// Calls into the operating system.
struct CommonNative {
    /// Opens the settings page on which the player can grant the storage permission. A failure is only logged.
    static void ApplicationDetailPop();
};

}  // namespace Lumo
