#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace Engine {

class BoundEvent;
class Camera;

/// One finger, or the mouse, at one moment. Positions are pixels from the bottom left of the screen.
struct PointerEvent {
    /// Where the pointer meets the plane of `node`, seen through `camera`; none when it does not.
    std::optional<Vec3> WorldPointOn(const Node& node) const;
    /// The same in the node's own space.
    std::optional<Vec2> LocalPointIn(const Node& node) const;

    int pointer = 0;
    Vec2 position;
    /// The movement since the pointer's last event; at the beginning of a drag, since the press.
    Vec2 delta;
    Vec2 pressPosition;
    /// The camera that shows what was pressed; null for the overlay.
    Ref<Camera> camera;
};

// A component answers the pointer by deriving from these. An event goes to the nearest node, from the one that was
// hit upward, that has a running handler of its kind, and there to all of them in their order.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when a drag of something else takes the pointer away.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the pointer is still on the node.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// Unlike the others, these reach every node from the one that was hit upward. A pointer exists only while it is down.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    /// At the press, before it is known whether a drag follows.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    /// False begins the drag at the first movement.
    virtual bool WaitsForDragThreshold() const { return true; }
    /// The wheel arrives as a lone `OnDrag` with two touches, unless a handler on the node declines it.
    virtual bool AcceptsWheelPinch() const { return true; }

protected:
    ~DragHandler() = default;
};

/// Narrows where its node, and all below it, can be hit.
class HitFilter {
public:
    /// `at` holds the screen point and the camera.
    virtual bool AcceptsHit(const PointerEvent& at) = 0;

protected:
    ~HitFilter() = default;
};

/// A widget that can name the handlers which scene data bound to it.
class HandlerSource {
public:
    /// Appends each as "Class.Method" or "Class.Method(argument)".
    virtual void ListHandlers(std::vector<std::string>& names) const = 0;

protected:
    ~HandlerSource() = default;
    static void ListBindings(const BoundEvent& event, std::vector<std::string>& names);
};

}  // namespace Engine
