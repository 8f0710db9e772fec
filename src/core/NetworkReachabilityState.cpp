/*
 * Polls reachability and reports changes.
 */
#include "core/NetworkReachabilityState.h"

#include <utility>

#include "platform/Device.h"

namespace Lumo {

void NetworkReachabilityState::Update() {
    const auto previous = std::exchange(_netWorkStatus, Platform::Device::Current().network->Current());
    // The new state is stored first, so the callback can already read it through `State()`.
    if (_netWorkStatus != previous && StateChangeCallback) StateChangeCallback(_netWorkStatus);
}

}  // namespace Lumo
