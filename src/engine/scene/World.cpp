/*
 * The world owns the nodes and the systems, and Step drives both through one frame in a fixed
 * order. Components enter two lists through Enlist: one for a single start step, one for the steps
 * of each frame. The walks skip components that no longer run, and Sweep takes them off at the end
 * of the frame, when the objects in `_destroyed` are freed too.
 */
#include "engine/scene/World.h"

#include "engine/Console.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

World* current = nullptr;

// Leaves out `node` itself, so NodeCount doesn't count the root.
size_t CountBelow(const Node& node) {
    size_t count = node.Children().size();
    for (const Node* child : node.Children()) count += CountBelow(*child);
    return count;
}

}  // namespace

World::World(uint64_t seed) : _root(new Node()) {
    if (current) throw std::logic_error("There is a world already");
    // Set before the calls of Use below, which reach this world through Current().
    current = this;
    _root->_active = true;
    Time::Reset();
    Random::Seed(seed);
    Use<RoutineRunner>();
    Use<Scenes>();
}

World::~World() {
    _isEnding = true;
    // The scene's own nodes go first: their last steps count on the persistent ones.
    Scenes::DestroyNodes();
    while (!_root->_children.empty()) _root->_children.back()->Destroy();
    _destroyed.clear();
    while (!_systems.empty()) {
        // Systems end in the reverse of their order in the list. The slot is emptied before the
        // destructor runs at the end of the scope, so no slot points to a system that is going.
        const std::unique_ptr<System> last = std::move(_systems.back());
        _systems.pop_back();
        std::replace(_slots.begin(), _slots.end(), last.get(), static_cast<System*>(nullptr));
    }
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("There is no world");
    return *current;
}

bool World::Exists() {
    return current != nullptr;
}

bool World::IsEnding() {
    // Also true when there is no world at all.
    return !current || current->_isEnding;
}

size_t World::NewSystemSlot() {
    // Slot numbers outlive a world: the next one starts with empty slots, but each type keeps its
    // number.
    static size_t count = 0;
    return count++;
}

System& World::SystemAt(size_t slot, System* (*make)()) {
    if (slot >= _slots.size()) _slots.resize(slot + 1);
    if (!_slots[slot]) {
        // A constructor that uses another system gets that one listed first, so it is stepped
        // earlier and ended later. It may also grow `_slots`, which is why the slot is indexed
        // anew below.
        System* system = make();
        _systems.emplace_back(system);
        _slots[slot] = system;
    }
    return *_slots[slot];
}

void World::Step(float seconds, const std::function<void()>& draw) {
    auto& routines = Use<RoutineRunner>();
    Time::Advance(seconds);
    Use<Scenes>().Advance();
    RunStartSteps();
    RunFixedSteps();
    Run(Phase::Input);
    Run(&Component::OnFrame);
    routines.ResumeDue(Wait::Kind::NextFrame);
    Run(Phase::Tweens);
    Run(Phase::Animation);
    Run(&Component::OnLateFrame);
    Run(Phase::Dynamics);
    Run(Phase::Layout);
    Run(Phase::Audio);
    if (draw) draw();
    routines.ResumeDue(Wait::Kind::EndOfFrame);
    Sweep();
}

// All these lists may grow while they are walked.
void World::Run(Phase phase) {
    for (size_t i = 0; i < _systems.size(); ++i) Console::Guard([&] { _systems[i]->Step(phase); });
}

// Start steps come first, so that a component enlisted since the last walk starts before it is
// stepped. One enlisted during the walk is not started yet and is passed over until a later walk.
void World::Run(void (Component::*step)()) {
    RunStartSteps();
    for (size_t i = 0; i < _running.size(); ++i) {
        Component* component = _running[i];
        if (component && component->_running && component->_started) Console::Guard([&] { (component->*step)(); });
    }
}

void World::RunStartSteps() {
    for (size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i];
        // Marking it started before the call keeps OnStarted to one run, even if the component was
        // enlisted twice. One that stopped before its start is dropped here, and Enlist lists it
        // again.
        if (component && component->_running && !std::exchange(component->_started, true))
            Console::Guard([&] { component->OnStarted(); });
    }
    _unstarted.clear();
}

void World::RunFixedSteps() {
    // The remainder carries over to the next frame: with a fixed delta of 0.02, a frame of 0.05
    // runs two steps and keeps 0.01.
    for (_fixedBacklog += Time::Delta(); _fixedBacklog >= Time::FixedDelta; _fixedBacklog -= Time::FixedDelta) {
        Run(&Component::OnFixedStep);
        Use<RoutineRunner>().ResumeDue(Wait::Kind::FixedStep);
    }
}

void World::Enlist(Component& component) {
    if (!component._started) _unstarted.emplace_back(&component);
    // `_listed` keeps a component from standing in the list twice when it stops and runs again
    // before the next Sweep.
    if (!std::exchange(component._listed, true)) _running.emplace_back(&component);
}

// Clears `_listed` on the components it drops, so that Enlist can add them again. `_destroyed` is
// emptied in rounds: each list is moved out before it is cleared, so a destructor that adds an
// object adds it to a fresh list.
void World::Sweep() {
    std::erase_if(_running, [](const Ref<Component>& component) {
        if (component) component->_listed = component->_running;
        return !component || !component->_running;
    });
    while (!_destroyed.empty()) std::exchange(_destroyed, {}).clear();
}

size_t World::NodeCount() const {
    return CountBelow(*_root);
}

size_t World::RoutineCount() const {
    return Use<RoutineRunner>().Count();
}

}  // namespace Engine
