/*
 * Each setter stores its value and calls Lay, which works out the node's local x and y and the
 * area from the parent's area. A changed area then goes down to the child rectangles and out to
 * the node's components. FollowNode works the other way, turning a position already set on the
 * node into an anchored position.
 */
#include "engine/scene/WidgetRect.h"

#include "engine/reflect/Describe.h"

namespace Engine {

DESCRIBE(WidgetRect, Component) {
    MEMBERS(_anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta);
}

void WidgetRect::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Lay();
}

void WidgetRect::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Lay();
}

void WidgetRect::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    Lay();
}

void WidgetRect::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Lay();
}

void WidgetRect::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    // The anchored position leads to the pivot, so the pivot's share of the size is added: min
    // (10, 10), max (30, 50) and pivot 0.5 give size (20, 40) and position (20, 30).
    _anchoredPosition = min + _sizeDelta * _pivot;
    Lay();
}

std::array<Vec3, 4> WidgetRect::LocalCorners() const {
    const Vec2 min = _area.Min(), max = _area.Max();
    return {Vec3(min, 0), Vec3(min.x, max.y, 0), Vec3(max, 0), Vec3(max.x, min.y, 0)};
}

std::array<Vec3, 4> WidgetRect::WorldCorners() const {
    auto corners = LocalCorners();
    for (Vec3& corner : corners) corner = GetNode().ToWorld(corner);
    return corners;
}

Rect WidgetRect::ParentArea() const {
    const WidgetRect* parent = GetNode()._parent->_rect;
    return parent ? parent->_area : Rect{};
}

Vec2 WidgetRect::AnchorPoint() const {
    const Rect parent = ParentArea();
    return parent.Min() + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

void WidgetRect::Lay() {
    Node& node = GetNode();
    const Vec3 position(AnchorPoint() + _anchoredPosition, node._position.z);
    if (std::exchange(node._position, position) != position) node.MarkMoved();

    const Vec2 size = ParentArea().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    // The area is relative to the pivot: a size of 100 by 40 with pivot 0.5 starts at (-50, -20).
    const Rect area{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    // A pure move leaves the area equal and ends here, as the children's positions are local. The
    // new area is stored before the children read it through ParentArea.
    if (std::exchange(_area, area) == area) return;
    // By index, because a component that is told may add a child or a component.
    for (size_t i = 0; i < node._children.size(); ++i)
        if (WidgetRect* child = node._children[i]->_rect) child->Lay();
    for (size_t i = 0; i < node._components.size(); ++i)
        if (node._components[i]->_created) node._components[i]->OnRectChanged();
}

// Solves the position sum in Lay for the anchored position. The area doesn't depend on it, so
// nothing is laid out again.
void WidgetRect::FollowNode() {
    _anchoredPosition = Vec2(GetNode()._position) - AnchorPoint();
}

}  // namespace Engine
