#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Gallery.h"

namespace Platform {
class Device;
}

namespace Testing {

/// One thing that a recorder was asked.
struct Call {
    /// "link", "share", "settings", "picker", "permission", "gallery", "notification", "ad", "signin" or "page".
    std::string service;
    std::map<std::string, std::string> details;
};

/// How the recorders answer, and what they were asked.
struct Recording {
    enum class AdAnswer { Reward, Close, Fail };

    /// The file that the picker hands over; without one the player cancels.
    std::optional<std::string> pickedFile;
    /// Without it the picker, the links, the share sheet and the settings page answer as a system that has none.
    bool portal = true;
    AdAnswer ad = AdAnswer::Reward;
    bool online = true;
    Platform::Permission permission = Platform::Permission::Granted;
    bool signInWorks = true;
    bool analyticsWorks = true;
    /// Stands in for the disk's free space.
    std::optional<std::uint64_t> freeBytes;

    std::vector<Call> calls;
    std::vector<std::string> events;
    std::map<std::string, std::string> userProperties;

    std::vector<Call> CallsTo(const std::string& service) const;
};

/// Gives the device the services that would reach the player or the outside, as recorders. The gallery, game
/// services and analytics also do their real work. The device needs its clock and data folder first.
void InstallRecorders(Platform::Device& device, Recording& recording);

}  // namespace Testing
