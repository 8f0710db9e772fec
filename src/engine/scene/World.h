#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// The moments of a frame at which systems work. In full, a frame runs: scene loads, start steps, fixed steps,
/// `Input`, frame steps, routines, `Tweens`, `Animation`, late-frame steps, `Dynamics`, `Layout`, `Audio`,
/// drawing, end-of-frame routines.
enum class Phase { Input, Tweens, Animation, Dynamics, Layout, Audio };

/// State that a part of the engine keeps for the whole world. Made by the first `World::Use`, ended after the nodes.
class System {
public:
    virtual ~System() = default;
    virtual void Step(Phase) {}
};

/// The tree of nodes and the frame loop that steps it. One exists at a time.
class World {
public:
    explicit World(uint64_t seed = 1);
    ~World();
    World(const World&) = delete;

    static World& Current();
    static bool Exists();
    /// True while the world takes down its nodes, when nothing new should be made.
    static bool IsEnding();

    template <class T>
    static T& Use() {
        static const size_t slot = NewSystemSlot();
        return static_cast<T&>(Current().SystemAt(slot, []() -> System* { return new T(); }));
    }

    /// Runs one frame of `seconds` of real time.
    void Step(float seconds, const std::function<void()>& draw = {});

    /// The nameless node whose children are the roots of the scenes.
    static Node& Root() { return *Current()._root; }
    /// By a path from the root.
    static Node* Find(std::string_view path) { return Root().Find(path); }
    /// Grows whenever a node is made, destroyed, moved in the tree, activated, deactivated or put on another layer,
    /// or a component is added, removed, enabled or disabled; so that lists made from the tree can be kept.
    static uint32_t TreeVersion() { return Current()._treeVersion; }

    size_t NodeCount() const;
    size_t RoutineCount() const;

private:
    friend class Component;
    friend class Node;
    static size_t NewSystemSlot();
    System& SystemAt(size_t slot, System* (*make)());
    void Run(Phase phase);
    void Run(void (Component::*step)());
    void RunStartSteps();
    void RunFixedSteps();
    void Enlist(Component& component);
    void Sweep();

    std::unique_ptr<Node> _root;
    std::vector<System*> _slots;
    std::vector<std::unique_ptr<System>> _systems;
    std::vector<Ref<Component>> _running;
    std::vector<Ref<Component>> _unstarted;
    std::vector<std::unique_ptr<Object>> _destroyed;
    uint32_t _treeVersion = 0;
    float _fixedBacklog = 0;
    bool _isEnding = false;
};

}  // namespace Engine
