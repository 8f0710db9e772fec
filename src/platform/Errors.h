#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

/// What a service answers when it has nothing to give but success (empty) or a line for the player.
using ErrorText = std::string;

/// A part of the system that a request needs and that the device lacks, so that nothing opened for the player.
enum class Missing { FileChooser, Link, ShareSheet, SettingsPage };

/// A setting or option that the player must correct. The text is one line.
struct ConfigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The device lacks something the game cannot start without. The text is one line.
struct DeviceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace Platform
