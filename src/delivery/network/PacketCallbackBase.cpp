/*
 * Enters a component with the PacketManager and removes it again, in the pair of life cycle hooks
 * that `_state` selects. With Custom no hook does either, so the owner must call both methods.
 */
#include "delivery/network/PacketCallbackBase.h"

#include "delivery/network/PacketManager.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/World.h"

namespace Lumo {

DESCRIBE(PacketCallbackBase, CommonBehaviour) {
    MEMBERS(_state);
}

void PacketCallbackBase::AddPacketBaseCallback() {
    PacketManager::Instance().AddNetworkCallback(*this);
}

void PacketCallbackBase::RemovePacketBaseCallback() {
    // Instance() creates a manager if there is none, which must not happen while the world is
    // being torn down.
    if (!World::IsEnding()) PacketManager::Instance().RemoveNetworkCallback(*this);
}

void PacketCallbackBase::OnCreated() {
    if (_state == RegistState::Create_Destroy) AddPacketBaseCallback();
}

void PacketCallbackBase::OnDestroyed() {
    if (_state == RegistState::Create_Destroy) RemovePacketBaseCallback();
}

void PacketCallbackBase::OnEnabled() {
    if (_state == RegistState::Enable_Disable) AddPacketBaseCallback();
}

void PacketCallbackBase::OnDisabled() {
    if (_state == RegistState::Enable_Disable) RemovePacketBaseCallback();
}

}  // namespace Lumo
