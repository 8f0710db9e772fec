#pragma once

#include <optional>

#include "platform/Device.h"

namespace Platform {

/// The services of a Linux desktop.
class DesktopDevice : public Device {
public:
    struct Options {
        /// The window's title; in lower case it also names the default data folder.
        std::string name;
        /// Empty: below $XDG_DATA_HOME.
        std::filesystem::path dataFolder;
        std::optional<glm::ivec2> size;
    };

    /// Throws DeviceError when the data folder is taken or there is no screen to draw on.
    DesktopDevice(Config configuration, const Options& options);
};

}  // namespace Platform
