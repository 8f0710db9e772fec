/*
 * Delivers a message to its minor's receiver and spreads the outcome. MsgProc runs the receiver,
 * passes its result to that minor's listeners and then raises OnPacketResult. Parameters take a
 * separate path, through SendParameterCallback. Both listener lists are kept per minor and refuse
 * duplicates.
 */
#include "delivery/network/BasePacket.h"

namespace Lumo {
namespace {

bool IsListening(const IPacketCallbackBase* listener) {
    return listener && listener->ValidPacketRecvState();
}

// The predicate holds references, so it must not outlive `target` and `method`.
auto IsEntryOf(const Object& target, const PacketMethod& method) {
    return [&](const ParameterCallbackInfo& entry) { return entry._tartget == &target && entry._methodInfo == method; };
}

}  // namespace

std::string BasePacket::GetMinorPath(uint16_t minor) const {
    return _packetPath.contains(minor) ? _packetPath.at(minor) : "";
}

void BasePacket::MsgProc(uint16_t minor, const std::any& data, bool isError) {
    // Without a receiver there is no result, so neither the listeners nor the event hear of the
    // message.
    if (!_packetReceiver.contains(minor)) return;
    const int16_t result = _packetReceiver[minor](minor, data, isError);
    PacketResultProcess(minor, result);
    // The pointer form of any_cast gives null for another type instead of throwing, so data that
    // is not a string yields an empty text.
    const std::string* text = std::any_cast<std::string>(&data);
    OnPacketResult.Raise(_major, minor, result, text ? *text : "");
}

void BasePacket::PacketResultProcess(uint16_t minor, int16_t result) {
    // A copy, here and below, since a listener may leave while it is called.
    for (const Ref<IPacketCallbackBase>& listener : std::vector(_resultCallback[minor])) {
        // A listener removed during this loop is still in the copy and can be called once more.
        if (IsListening(listener)) listener->PacketResultCallback(_major, minor, result);
    }
}

void BasePacket::SendParameterCallback(uint16_t minor, const std::vector<std::any>& parameter) {
    for (const ParameterCallbackInfo& entry : std::vector(_parameterCallback[minor])) {
        if (entry._tartget && IsListening(entry._packetCallbackBase))
            entry._methodInfo.Call(*entry._tartget, parameter);
    }
}

void BasePacket::AddResultCallback(uint16_t minor, IPacketCallbackBase& listener) {
    auto& listeners = _resultCallback[minor];
    if (std::find(listeners.begin(), listeners.end(), &listener) == listeners.end()) listeners.emplace_back(&listener);
}

void BasePacket::RemoveResultCallback(uint16_t minor, IPacketCallbackBase& listener) {
    std::erase(_resultCallback[minor], &listener);
}

void BasePacket::AddParameterCallback(uint16_t minor, Object& tartget, const PacketMethod& method,
                                      IPacketCallbackBase& listener) {
    auto& entries = _parameterCallback[minor];
    // The listener is not compared: the same target and method with another listener counts as a
    // duplicate, and the first entry stays.
    if (std::none_of(entries.begin(), entries.end(), IsEntryOf(tartget, method))) {
        entries.push_back({&tartget, method, &listener});
    }
}

void BasePacket::RemoveParameterCallback(uint16_t minor, Object& tartget, const PacketMethod& method) {
    std::erase_if(_parameterCallback[minor], IsEntryOf(tartget, method));
}

}  // namespace Lumo
