#pragma once

#include <string>

#include "platform/Network.h"

namespace Platform {

class Clock;

/// Reachable when a network route exists, and always while the content lies on this machine.
class RoutedNetwork : public Network {
public:
    RoutedNetwork(const Clock& clock, const std::string& contentRoot);

    Reachability Current() override;

private:
    const Clock& _clock;
    bool _contentIsLocal = false;
    bool _hasRoute = false;
    double _nextLook = 0;
};

}  // namespace Platform
