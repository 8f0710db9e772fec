#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace Engine {

/// A rectangle anchored in its parent's rectangle. It sets its node's local x and y, and follows when they are set.
/// Every value is up to date at all times: a change reaches the children at once.
class WidgetRect final : public Component {
public:
    /// The anchors, as fractions of the parent from its lower-left corner.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    /// The size less the span of the anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    /// From the lower-left anchor to the lower-left corner, and likewise at the upper right.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (1.0f - _pivot); }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }

    /// The laid-out rectangle, around the pivot.
    const Rect& Area() const { return _area; }
    Vec2 Size() const { return _area.Size(); }
    /// Sets the laid-out size, whatever the anchors are.
    void SetSize(Vec2 size) { SetSizeDelta(_sizeDelta + size - Size()); }

    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> LocalCorners() const;
    std::array<Vec3, 4> WorldCorners() const;

private:
    friend class Node;
    friend class SceneBuilder;
    Rect ParentArea() const;
    Vec2 AnchorPoint() const;
    void Lay();
    void FollowNode();

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{100};
    Rect _area;

    REFLECTED(WidgetRect)
};

}  // namespace Engine
