#pragma once

#include "engine/scene/WidgetRect.h"

namespace Engine {

class Batcher;
class Value;
struct ReadContext;

/// What a widget is drawn with.
struct WidgetPainter {
    Batcher& batcher;
    /// The target's pixels for one unit of the world, at the canvas.
    float pixelsPerWorldUnit = 1;
    /// What the groups and controls above make of every colour.
    Color tint;
};

/// A component that has a say in how its node, and everything below it, is drawn.
class Widget : public Component {
public:
    /// Before the node's children, and after them.
    virtual void Draw(const WidgetPainter&) {}
    virtual void DrawOver(const WidgetPainter&) {}
    /// Multiplies the colours on this node and below.
    virtual Color Shade() const { return Color::White(); }
    /// Confines the drawing of the children. True when it pushed something that has to be popped.
    virtual bool Confine(Batcher&) { return false; }
};

/// The first running component of `node` that is a `T`, or null.
template <class T>
T* RunningOn(const Node& node) {
    for (Component* component : node.Components()) {
        if (T* found = component->IsRunning() ? dynamic_cast<T*>(component) : nullptr) return found;
    }
    return nullptr;
}

/// The nearest node, from `node` upward, that has a running `T`; null for none.
template <class T>
Node* NearestWith(Node* node) {
    while (node && !RunningOn<T>(*node)) node = node->Parent();
    return node;
}

/// A place in a rectangle. In scene data: center, left, right, top, bottom, top-left, top-right, bottom-left or
/// bottom-right.
struct Alignment {
    /// From (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 point{0.5f, 0.5f};

    bool operator==(const Alignment&) const = default;
    void Read(const Value& from, const ReadContext& context);
};

}  // namespace Engine
