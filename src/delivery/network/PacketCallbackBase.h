#pragma once

#include <vector>

#include "core/CommonBehaviour.h"
#include "delivery/network/PacketCallbackAttribute.h"
#include "engine/reflect/Enum.h"

namespace Lumo {

/// A listener for the game server's packets.
class IPacketCallbackBase {
public:
    virtual ~IPacketCallbackBase() = default;

    /// While false it hears nothing.
    virtual bool ValidPacketRecvState() const = 0;
    virtual void PacketResultCallback(uint16_t major, uint16_t minor, int16_t result) = 0;
    virtual void AddPacketBaseCallback() = 0;
    virtual void RemovePacketBaseCallback() = 0;
    /// The packets it wants. A subclass adds to those of its base.
    virtual std::vector<PacketCallbackAttribute> PacketCallbacks() const { return {}; }
};

/// A component that listens for packets, for the span of its life that the scene data chooses.
class PacketCallbackBase : public CommonBehaviour, public IPacketCallbackBase {
public:
    enum class RegistState { Custom, Create_Destroy, Enable_Disable };

    bool ValidPacketRecvState() const override { return true; }
    void PacketResultCallback(uint16_t, uint16_t, int16_t) override {}
    virtual void PacketErrorCallback(uint16_t /*major*/, uint16_t /*minor*/, const std::string& /*errorMsg*/) {}
    void AddPacketBaseCallback() override;
    void RemovePacketBaseCallback() override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnEnabled() override;
    void OnDisabled() override;

    RegistState _state = RegistState::Custom;

    REFLECTED(PacketCallbackBase)
};
DESCRIBE_ENUM(PacketCallbackBase::RegistState, Custom, Create_Destroy, Enable_Disable)

}  // namespace Lumo
