#pragma once

#include <vector>

#include "engine/Console.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine {

/// Calls `Advance(seconds)` on the listed components of one class, at one moment of every frame.
template <class T, Phase When>
class Advancing : public System {
public:
    static void Add(T& component) { World::Use<Advancing>()._listed.emplace_back(&component); }
    static void Remove(T& component) {
        std::erase_if(World::Use<Advancing>()._listed, [&](const Ref<T>& each) { return !each || each == &component; });
    }

    void Step(Phase phase) override {
        if (phase != When) return;
        _due = _listed;
        for (const Ref<T>& component : _due) {
            if (component && component->IsRunning()) Console::Guard([&] { component->Advance(Time::Delta()); });
        }
    }

private:
    std::vector<Ref<T>> _listed;
    /// A copy, because a step may switch components on and off.
    std::vector<Ref<T>> _due;
};

}  // namespace Engine
