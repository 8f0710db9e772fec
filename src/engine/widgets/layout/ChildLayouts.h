#pragma once

#include <vector>

#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Arranger.h"
#include "engine/widgets/layout/Measurable.h"

namespace Engine {

/// Keeps its node out of the parent's row, column or grid.
class FreeOfLayout : public Component {
    REFLECTED(FreeOfLayout)
};

/// Places the active children of its node, in their order, as one block.
class ChildLayout : public Arranger, public Measurable {
public:
    Vec2 PreferredSize() override;

protected:
    struct Item {
        Ref<WidgetRect> rect;
        Vec2 size;

        bool operator==(const Item& other) const { return rect.Get() == other.rect.Get() && size == other.size; }
    };

    /// The size of all `items` together.
    virtual Vec2 BlockSize(const std::vector<Item>& items) const = 0;
    virtual void PlaceItems(const std::vector<Item>& items, const Rect& inner) = 0;

    /// The rectangle less its padding.
    Rect InnerArea() const;
    /// Where something of `size` sits when aligned in `room`.
    Rect Aligned(Vec2 size, const Rect& room) const;
    /// `area` is in this node's own space.
    void Place(const Item& item, const Rect& area) const;

private:
    bool Arrange() final;
    const std::vector<Item>& GatherItems();

    /// Left, bottom, right, top.
    Vec4 _padding;
    Alignment _align;

    std::vector<Item> _items, _placedItems;
    Rect _placedIn;

    REFLECTED(ChildLayout)
};

/// Children one after another along an axis, each with its own size.
class LineLayout : public ChildLayout {
protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    Vec2 BlockSize(const std::vector<Item>& items) const override;
    void PlaceItems(const std::vector<Item>& items, const Rect& inner) override;

    int _axis;
    float _spacing = 0;
    /// The children share the length equally.
    bool _share = false;
    /// The children fill the breadth.
    bool _stretch = false;

    REFLECTED(LineLayout)
};

/// Children from left to right.
class Row : public LineLayout {
public:
    Row() : LineLayout(0) {}

    REFLECTED(Row)
};

/// Children from top to bottom.
class Column : public LineLayout {
public:
    Column() : LineLayout(1) {}

    REFLECTED(Column)
};

/// Children in cells of one size, in reading order.
class Grid : public ChildLayout {
private:
    Vec2 BlockSize(const std::vector<Item>& items) const override;
    void PlaceItems(const std::vector<Item>& items, const Rect& inner) override;
    int ColumnCount() const;

    Vec2 _cell{100, 100};
    Vec2 _spacing;
    /// 0 for as many as fit.
    int _columns = 0;

    REFLECTED(Grid)
};

}  // namespace Engine
