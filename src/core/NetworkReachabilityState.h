#pragma once

#include <functional>

#include "core/BaseManager.h"
#include "platform/Network.h"

namespace Lumo {

/// Asks the device once a frame whether it can reach the internet. Until the first frame it is offline.
class NetworkReachabilityState : public ManagerUpdate, public BaseManager {
public:
    NetworkReachabilityState() : BaseManager(this) {}

    Platform::Reachability State() const { return _netWorkStatus; }
    bool IsOnLine() const { return _netWorkStatus != Platform::Reachability::NotReachable; }
    void Initialize() { _netWorkStatus = Platform::Reachability::NotReachable; }
    void Update() override;

    std::function<void(Platform::Reachability)> StateChangeCallback;

private:
    Platform::Reachability _netWorkStatus = Platform::Reachability::NotReachable;
};

}  // namespace Lumo
