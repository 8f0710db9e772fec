/*
 * Answers whether the content can be reached. The constructor decides once, from the start of the
 * content root, whether the content is local. Otherwise Current() scans the network interfaces and
 * keeps the result for a second, so that frequent calls stay cheap.
 */
#include "platform/desktop/RoutedNetwork.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "platform/Clock.h"

namespace Platform {
namespace {

constexpr double SecondsBetweenLooks = 1;

/// Whether an interface other than the loopback is connected and has an address, and with it a route.
bool HasRoute() {
    ifaddrs* interfaces = nullptr;
    // A list that cannot be read counts as a route.
    if (getifaddrs(&interfaces) != 0) return true;
    bool found = false;
    for (const ifaddrs* each = interfaces; each && !found; each = each->ifa_next) {
        // An interface may have no address, so the pointer is tested before the family is read.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        // One comparison demands both that the interface is running and that it is not the
        // loopback.
        found = (family == AF_INET || family == AF_INET6) &&
                (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace

RoutedNetwork::RoutedNetwork(const Clock& clock, const std::string& contentRoot) : _clock(clock) {
    for (const char* start : {"file://", "https://localhost:", "https://localhost/", "https://127.", "https://[::1]"}) {
        _contentIsLocal |= contentRoot.starts_with(start);
    }
}

Reachability RoutedNetwork::Current() {
    if (!_contentIsLocal && _clock.Seconds() >= _nextLook) {
        _hasRoute = HasRoute();
        _nextLook = _clock.Seconds() + SecondsBetweenLooks;
    }
    return _contentIsLocal || _hasRoute ? Reachability::ReachableViaLocalAreaNetwork : Reachability::NotReachable;
}

}  // namespace Platform
