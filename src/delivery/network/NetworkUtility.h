#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Lumo.h"
#include "engine/scene/Routine.h"

namespace Lumo {

enum class GameServerType { Dev, DQ, LIVE, Max };
enum class ServerType { GameServer, Max };
enum class NetworkType { TCP, HTTP };

/// The game servers' addresses and the form of a request to them. The game itself contacts none.
class NetworkUtility {
public:
    using Headers = std::optional<std::map<std::string, std::string>>;
    using Query = std::vector<std::pair<std::string, std::string>>;

    struct TcpServerInfo {
        std::string ToString() const { return IP + ":" + Port; }

        std::string IP;
        std::string Port;
        /// `IP` is a host name.
        bool IsDNS = false;
    };
    struct ServerURLInfo {
        std::string gameServerUrl;
        TcpServerInfo tcpServerInfo;
    };

    static void SetServerType(Lumo::GameServerType type) { _gameServerType = type; }
    static Lumo::GameServerType GameServerType() { return _gameServerType; }
    static std::optional<ServerURLInfo> GetServerURL(Lumo::GameServerType type);
    /// Of the selected entry; throws when there is none.
    static std::string GetServerURL(ServerType type);

    /// No connection is kept, so there is none to make or lose, and `onConnect` is never called.
    static bool IsConnected() { return true; }
    static void Connect(const std::function<void()>& /*onConnect*/) {}
    static void Disconnect() {}
    static bool NetWorkState();

    /// Looks the server up, shows a failure of that in a message box, and sends nothing.
    static void SendPacket(ServerType serverType, NetworkType networkType, uint16_t major, uint16_t minor,
                           const std::string& path, bool isLoading, const Headers& header);
    /// Sends a request without a body and does not read the answer. With `asyncWait` the loading block is up meanwhile.
    static Routine PostResponse(uint16_t major, uint16_t minor, std::string url, bool asyncWait,
                                std::function<void(const std::string&)> exceptionCallback,
                                std::function<void(float)> recvCallback, Headers header);
    /// Keys and values are percent-encoded.
    static std::string AddParameterQuery(const std::string& baseurl, const std::string& prefix,
                                         const Query& queryParam);

private:
    /// In seconds.
    static constexpr float _packetTimeOutValue = 30;
    static inline Lumo::GameServerType _gameServerType = Lumo::GameServerType::LIVE;
};

}  // namespace Lumo
