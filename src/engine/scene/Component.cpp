/*
 * Moves a component through its creation, enable, disable and destroy steps, and ties its routines
 * to that life. SetEnabled, Destroy and changes to the node alter flags first and then call
 * Refresh, which compares them with the steps already run. Destroy finishes with RunLastSteps,
 * takes the component off its node and hands it to the world's list.
 */
#include "engine/scene/Component.h"

#include "engine/Console.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/WidgetRect.h"
#include "engine/scene/World.h"

namespace Engine {

DESCRIBE(Component, Object) {
    MEMBERS(_enabled, SetEnabled);
}

WidgetRect& Component::GetRect() const {
    if (!_node->GetRect()) throw std::logic_error(_node->Path() + " has no rectangle");
    return *_node->GetRect();
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine, const Object* owner) {
    if (_dying || !_node->IsActive()) return {};
    const auto run = World::Use<RoutineRunner>().Add(std::move(routine));
    run->owner = owner;
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before it first resumes, so a StopRoutines called from inside the routine reaches it
    // too.
    _routines.emplace_back(run);
    run->Resume();
    return RoutineHandle(run);
}

void Component::StopRoutines() {
    for (const RoutineHandle& handle : std::exchange(_routines, {})) handle.Stop();
}

void Component::Destroy() {
    if (std::exchange(_dying, true)) return;
    Refresh();
    RunLastSteps();
    std::erase(_node->_components, this);
    if (_node->_rect == this) _node->_rect = nullptr;
    Expire();
    World::Current()._destroyed.emplace_back(this);
}

// Runs whichever of the creation, enable and disable steps is due. Any of them may change what is due.
void Component::Refresh() {
    // Asked anew after OnCreated, which may itself switch the node off or destroy this component.
    const auto isAwake = [this] { return !_dying && _node->IsActive(); };
    if (!_created && isAwake()) {
        _created = true;
        Console::Guard([this] { OnCreated(); });
    }
    const bool shouldRun = _enabled && isAwake();
    if (shouldRun != _running) {
        // Set before the step runs, so a SetEnabled(false) inside OnEnabled leads to a nested
        // Refresh that sees _running as true and runs OnDisabled.
        _running = shouldRun;
        ++World::Current()._treeVersion;
        if (_running) World::Current().Enlist(*this);
        Console::Guard([this] { _running ? OnEnabled() : OnDisabled(); });
    }
    if (!isAwake()) StopRoutines();
}

void Component::RunLastSteps() {
    if (std::exchange(_created, false)) Console::Guard([this] { OnDestroyed(); });
}

}  // namespace Engine
