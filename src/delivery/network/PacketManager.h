#pragma once

#include "delivery/network/BasePacket.h"

namespace Lumo {

enum class MAJOR : uint16_t {
    ACCOUNT = 5,
    AUTH = 10,
    SHOP = 15,
    PLAYER = 20,
    LOBBY = 30,
    MATCH = 40,
    BATTLEROOM = 50,
    DATASTORE = 60,
    ADMIN = 99,
};

/// Routes the game server's messages to the packet of their major code. The game defines no packet, so no result
/// is ever raised.
class PacketManager : public CommonBehaviour {
public:
    /// Made on first use; it survives scene loads.
    static PacketManager& Instance();

    void Initialize() { InitializePacketList(); }
    void InitializePacketList();

    void OnRecv(uint16_t major, uint16_t minor, const std::any& data, bool error);
    void OnBasePacketResult(uint16_t major, uint16_t minor, int16_t result, const std::string& errorMsg);
    /// Null for a major without a packet.
    BasePacket* GetPacketProc(MAJOR major) const;

    /// Enters, or removes, a listener with each packet that it declares.
    void AddNetworkCallback(IPacketCallbackBase& obj);
    void RemoveNetworkCallback(IPacketCallbackBase& obj);

    PacketResultOrErrorCallback OnPacketResult;

protected:
    void OnCreated() override;

private:
    static inline Ref<PacketManager> _instance;
    std::map<uint16_t, std::unique_ptr<BasePacket>> _packetList;

    REFLECTED(PacketManager)
};

}  // namespace Lumo
