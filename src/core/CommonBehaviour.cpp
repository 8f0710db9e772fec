/*
 * Shortcuts for components that pass their work on to routines, sound and reflection.
 */
#include "core/CommonBehaviour.h"

#include <fmt/format.h>

#include "core/Waits.h"
#include "core/sound/SoundManager.h"
#include "engine/Console.h"
#include "engine/reflect/Describe.h"

namespace Lumo {

DESCRIBE(CommonBehaviour, Component) {}

// `action` must not be empty, as it is called unchecked after the wait. The delay is cut to
// tenths: 0.25 waits 0.2 s.
RoutineHandle CommonBehaviour::Invoke(std::function<void()> action, float delay) {
    return StartRoutine(EnumeratorUtility::WaitForSecond(std::move(action), delay));
}

void CommonBehaviour::StopAllRoutines() {
    Console::Info("Stop All " + GetNode().Name());
    StopRoutines();
}

void CommonBehaviour::PlaySound(FXSound sound, int volume, bool use3D) {
    if (use3D) {
        SoundManager::Instance().PlayPos(sound, GetNode().Position(), static_cast<float>(volume));
    } else {
        SoundManager::Instance().Play(sound, static_cast<float>(volume));
    }
}

std::string CommonBehaviour::ToString() {
    // The reflected type supplies the name, so a subclass prints its own.
    return fmt::format("[{}] {}", Reflect().type->name, GetNode().Name());
}

}  // namespace Lumo
