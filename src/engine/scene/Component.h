#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace Engine {

/// A piece of behaviour on a node. A subclass overrides the steps it needs.
class Component : public Object {
public:
    Node& GetNode() const { return *_node; }
    /// The node's rectangle. Throws on a node without one.
    WidgetRect& GetRect() const;
    /// A component on the same node, or null.
    template <class T>
    T* Get() const {
        return _node->Get<T>();
    }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled on an active node: it has had its enable step, and gets the frame steps.
    bool IsRunning() const { return _running; }

    /// Runs `routine` up to its first wait. It ends when the node is deactivated or the component destroyed.
    /// On an inactive node nothing starts. With an `owner`, it also ends when that is destroyed.
    RoutineHandle StartRoutine(Routine routine, const Object* owner = nullptr);
    void StopRoutines();

    /// Takes effect at once; the memory stays until the end of the frame.
    void Destroy();

protected:
    /// Once, when the node is first active. The references of scene data are set by then. Also when disabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before its first frame step.
    virtual void OnStarted() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnDisabled() {}
    /// Only for a component that was created. The other objects destroyed with it can still be reached.
    virtual void OnDestroyed() {}

    /// For a created component: the size or pivot of its node's rectangle changed.
    virtual void OnRectChanged() {}
    /// For a created component: its node, or a node above it, got another parent.
    virtual void OnParentChanged() {}

private:
    friend class Node;
    friend class World;
    friend class WidgetRect;
    void Refresh();
    void RunLastSteps();

    Node* _node = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _running = false;
    bool _listed = false;
    bool _dying = false;
    std::vector<RoutineHandle> _routines;

    REFLECTED(Component)
};

}  // namespace Engine
