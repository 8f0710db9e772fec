/*
 * Reads the game servers' addresses from the device's config, builds query urls and sends POST
 * requests. The selected server type decides which address GetServerURL returns. PostResponse does
 * not consult that choice: it uses the url it is given and waits frame by frame as a coroutine.
 */
#include "delivery/network/NetworkUtility.h"

#include "core/GameManager.h"
#include "platform/Device.h"
#include "ui/messages/LoadingBlockUtility.h"
#include "ui/messages/MessageBoxUtility.h"

namespace Lumo {

// Keys are read below "game_servers.", so "dev_url" becomes "game_servers.dev_url". Max has no
// server and gives nullopt.
std::optional<NetworkUtility::ServerURLInfo> NetworkUtility::GetServerURL(Lumo::GameServerType type) {
    const auto setting = [](const std::string& key) {
        return Platform::Device::Current().config.Get("game_servers." + key);
    };
    using enum Lumo::GameServerType;
    switch (type) {
        case Dev: return ServerURLInfo{setting("dev_url"), {setting("dev_tcp_address"), "38309", false}};
        case DQ: return ServerURLInfo{setting("test_url"), {setting("test_tcp_host"), "38300", true}};
        case LIVE: return ServerURLInfo{setting("live_url"), {setting("live_tcp_host"), "38300", true}};
        default: return std::nullopt;
    }
}

std::string NetworkUtility::GetServerURL(ServerType type) {
    // Another server type gives an empty string and does not throw; the exception is kept for a
    // selection without an entry.
    if (type != ServerType::GameServer) return {};
    const std::optional<ServerURLInfo> server = GetServerURL(_gameServerType);
    if (!server) throw std::runtime_error("No game server is selected");
    return server->gameServerUrl;
}

bool NetworkUtility::NetWorkState() {
    return Platform::Device::Current().network->Current() != Platform::Reachability::NotReachable;
}

void NetworkUtility::SendPacket(ServerType serverType, NetworkType networkType, uint16_t, uint16_t, const std::string&,
                                bool, const Headers&) {
    try {
        // The url is discarded; the call matters only because it throws when no server is
        // selected. TCP skips the lookup.
        if (networkType == NetworkType::HTTP) GetServerURL(serverType);
    } catch (const std::runtime_error& error) {
        MessageBoxUtility::MessageBoxConfirm(error.what());
    }
}

// `url` and `header` are taken by value because the coroutine still needs them after it suspends,
// when a caller's references could be gone.
Routine NetworkUtility::PostResponse(uint16_t, uint16_t, std::string url, bool asyncWait,
                                     std::function<void(const std::string&)> exceptionCallback,
                                     std::function<void(float)>, Headers header) {
    if (!header) {
        header = {{"Content-Type", "application/vnd.Ninefold-bc"}, {"Accept", "application/vnd.Ninefold-bc+msgpack"}};
    }
    // Lives as long as this routine, however that ends.
    const auto running = std::make_shared<bool>();
    if (asyncWait) {
        // The block gets only a weak pointer, since a shared one would keep `running` alive and
        // the condition would never come true.
        LoadingBlockUtility::Loading(&GameManager::Instance().GetNode(),
                                     {[request = std::weak_ptr(running)] { return request.expired(); }});
    }
    const Platform::Device& device = Platform::Device::Current();
    const auto response = device.web->Send({.url = url, .headers = *header, .post = true, .stallSeconds = 0});
    const double deadline = device.clock->Seconds() + _packetTimeOutValue;
    while (!response->done && device.clock->Seconds() <= deadline) co_await Wait::NextFrame();

    // An answer that is done counts even if the deadline has passed by then. The callback hears
    // failures only, as the url, a space and the error.
    const std::string error = response->done ? response->error : "Time Out";
    if (!error.empty() && exceptionCallback) exceptionCallback(url + " " + error);
}

std::string NetworkUtility::AddParameterQuery(const std::string& baseurl, const std::string& prefix,
                                              const Query& queryParam) {
    std::string url = baseurl + prefix + '?';
    for (const auto& [key, value] : queryParam) {
        url += Platform::PercentEncode(key) + '=' + Platform::PercentEncode(value) + '&';
    }
    // Removes the last '&', or the '?' when there are no parameters: "k" with "1" gives "?k=1&"
    // and then "?k=1".
    url.pop_back();
    return url;
}

}  // namespace Lumo
