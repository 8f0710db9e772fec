#pragma once

#include "core/CommonBehaviour.h"

namespace Lumo {

/// A component that works on its own rectangle.
class ViewController : public CommonBehaviour {
public:
    WidgetRect& CachedRect() const { return GetRect(); }
    virtual std::string Title() const { return {}; }
    virtual void SetTitle(const std::string&) {}
};

/// What a list needs of its cells, whatever their item type.
class TableViewCellBase : public ViewController {
public:
    virtual void Initialize() {}
    /// Draws the current item again.
    virtual void RefreshContent() {}
    /// The cell is about to be hidden.
    virtual void DisableContent() {}

    float Height() const;
    void SetHeight(float height);
    float Width() const;
    void SetWidth(float width);

    /// The points where the edges cross the pivot's axes, in the space of the anchored position.
    Vec2 Top() const { return Edge({0, 1}); }
    Vec2 Bottom() const { return Edge({0, -1}); }
    Vec2 Left() const { return Edge({-1, 0}); }
    Vec2 Right() const { return Edge({1, 0}); }
    void SetTop(Vec2 point) { SetEdge({0, 1}, point); }
    void SetBottom(Vec2 point) { SetEdge({0, -1}, point); }
    void SetLeft(Vec2 point) { SetEdge({-1, 0}, point); }
    void SetRight(Vec2 point) { SetEdge({1, 0}, point); }
    /// The same for the edge that faces `side`.
    Vec2 Edge(Vec2 side) const;
    void SetEdge(Vec2 side, Vec2 point);

    /// The item that it shows; outside the data while it is hidden. Only the list writes it.
    int _dataIndex = 0;
};

/// One visible row of a list. It is bound to other items as the list scrolls, so it sets all that it shows each time.
template <class T>
class TableViewCell : public TableViewCellBase {
public:
    virtual void UpdateContent(const T& /*itemData*/) {}
    /// The list's selection changed; each cell class decides what the value means.
    virtual void SelectContent(const T& /*index*/) {}
};

}  // namespace Lumo
