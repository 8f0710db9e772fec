/*
 * Finds packets by major code, to hand them incoming messages and to enter or remove listeners.
 * One instance serves all callers, and OnCreated settles which one that is.
 */
#include "delivery/network/PacketManager.h"

#include "engine/reflect/Describe.h"

namespace Lumo {

DESCRIBE(PacketManager, CommonBehaviour) {}

PacketManager& PacketManager::Instance() {
    // The new component is not stored here; OnCreated sets `_instance`.
    return _instance ? *_instance : Node::Create("NetworkManager").Add<PacketManager>();
}

void PacketManager::OnCreated() {
    // A second manager destroys its own node before it changes anything, so the first one keeps
    // its packets and their listeners.
    if (_instance && _instance != this) return GetNode().Destroy();
    _instance = this;
    GetNode().KeepAcrossScenes();
    InitializePacketList();
}

void PacketManager::InitializePacketList() {
    _packetList.clear();
    for (const auto& [major, packet] : _packetList) {
        packet->OnPacketResult.Add(this, std::bind_front(&PacketManager::OnBasePacketResult, this));
    }
}

void PacketManager::OnRecv(uint16_t major, uint16_t minor, const std::any& data, bool error) {
    // MAJOR has a fixed underlying type, so any uint16_t converts, named or not. A code without a
    // packet gives null and the message is dropped.
    if (BasePacket* packet = GetPacketProc(MAJOR{major})) packet->MsgProc(minor, data, error);
}

void PacketManager::OnBasePacketResult(uint16_t major, uint16_t minor, int16_t result, const std::string& errorMsg) {
    OnPacketResult.Raise(major, minor, result, errorMsg);
}

BasePacket* PacketManager::GetPacketProc(MAJOR major) const {
    const auto found = _packetList.find(static_cast<uint16_t>(major));
    return found == _packetList.end() ? nullptr : found->second.get();
}

void PacketManager::AddNetworkCallback(IPacketCallbackBase& obj) {
    for (const PacketCallbackAttribute& wanted : obj.PacketCallbacks()) {
        BasePacket* packet = GetPacketProc(MAJOR{wanted.Major});
        if (!packet) continue;
        if (wanted.Method) {
            // The cast throws std::bad_cast if the listener is not also an Object. Only entries
            // with a method need it.
            packet->AddParameterCallback(wanted.Minor, dynamic_cast<Object&>(obj), *wanted.Method, obj);
        } else {
            packet->AddResultCallback(wanted.Minor, obj);
        }
    }
}

void PacketManager::RemoveNetworkCallback(IPacketCallbackBase& obj) {
    // PacketCallbacks must still return what it did when the listener was entered, as an entry it
    // no longer names would stay behind.
    for (const PacketCallbackAttribute& wanted : obj.PacketCallbacks()) {
        BasePacket* packet = GetPacketProc(MAJOR{wanted.Major});
        if (!packet) continue;
        if (wanted.Method) {
            packet->RemoveParameterCallback(wanted.Minor, dynamic_cast<Object&>(obj), *wanted.Method);
        } else {
            packet->RemoveResultCallback(wanted.Minor, obj);
        }
    }
}

}  // namespace Lumo
