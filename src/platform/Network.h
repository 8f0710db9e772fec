#pragma once

namespace Platform {

enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// Whether the device has a way out; it says nothing about any one server.
class Network {
public:
    virtual ~Network() = default;

    /// Cheap enough to ask every frame.
    virtual Reachability Current() = 0;
};

}  // namespace Platform
