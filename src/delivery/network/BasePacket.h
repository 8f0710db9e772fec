#pragma once

#include "delivery/network/NetworkUtility.h"
#include "delivery/network/PacketCallbackBase.h"
#include "engine/scene/Event.h"

namespace Lumo {

using PacketResultOrErrorCallback =
    Event<uint16_t /*major*/, uint16_t /*minor*/, int16_t /*result*/, const std::string& /*errorMsg*/>;
using PacketReceiveCallback = std::function<int16_t(uint16_t minor, const std::any& data, bool isError)>;

struct ParameterCallbackInfo {
    Ref<Object> _tartget;
    PacketMethod _methodInfo;
    Ref<IPacketCallbackBase> _packetCallbackBase;
};

/// The packets of one major code. A subclass gives each minor its path and its receiver; listeners hear the outcome.
class BasePacket {
public:
    BasePacket() = default;
    BasePacket(Lumo::ServerType serverType, uint16_t major) : _serverType(serverType), _major(major) {}
    virtual ~BasePacket() = default;

    Lumo::ServerType ServerType() const { return _serverType; }
    uint16_t Major() const { return _major; }
    /// Empty for an unknown minor.
    std::string GetMinorPath(uint16_t minor) const;

    /// Hands a message to the minor's receiver, if it has one, and makes the result known.
    void MsgProc(uint16_t minor, const std::any& data, bool isError);
    void PacketResultProcess(uint16_t minor, int16_t result);
    void SendParameterCallback(uint16_t minor, const std::vector<std::any>& parameter);

    void AddResultCallback(uint16_t minor, IPacketCallbackBase& listener);
    void RemoveResultCallback(uint16_t minor, IPacketCallbackBase& listener);
    void RemoveAllResultCallback() { _resultCallback.clear(); }

    void AddParameterCallback(uint16_t minor, Object& tartget, const PacketMethod& method,
                              IPacketCallbackBase& listener);
    void RemoveParameterCallback(uint16_t minor, Object& tartget, const PacketMethod& method);
    void RemoveAllParameterCallback(uint16_t minor) { _parameterCallback.erase(minor); }

    PacketResultOrErrorCallback OnPacketResult;

protected:
    std::map<uint16_t, std::string> _packetPath;
    std::map<uint16_t, PacketReceiveCallback> _packetReceiver;

private:
    Lumo::ServerType _serverType = Lumo::ServerType::GameServer;
    uint16_t _major = 0;
    std::map<uint16_t, std::vector<Ref<IPacketCallbackBase>>> _resultCallback;
    std::map<uint16_t, std::vector<ParameterCallbackInfo>> _parameterCallback;
};

}  // namespace Lumo
