/*
 * Turns the active children of a node into placed rectangles and reports how much room they need.
 * Arrange() gathers the children with their sizes, compares them with what the last placing left,
 * and hands them to the subclass's PlaceItems(), which works out areas and passes each to Place().
 * PreferredSize() goes the other way, adding the padding to the subclass's BlockSize(). The y axis
 * points up, so rows and columns that start at the top count down from Max().y.
 */
#include "engine/widgets/layout/ChildLayouts.h"

#include "engine/reflect/Describe.h"

namespace Engine {

DESCRIBE(FreeOfLayout, Component) {}

DESCRIBE(ChildLayout, Arranger) {
    MEMBERS(_padding, _align);
}

Vec2 ChildLayout::PreferredSize() {
    return BlockSize(GatherItems()) + Vec2(_padding.x + _padding.z, _padding.y + _padding.w);
}

Rect ChildLayout::InnerArea() const {
    const Rect& area = GetRect().Area();
    return {area.x + _padding.x, area.y + _padding.y, area.width - _padding.x - _padding.z,
            area.height - _padding.y - _padding.w};
}

Rect ChildLayout::Aligned(Vec2 size, const Rect& room) const {
    // The slack is split by the alignment point: a width of 40 in a room of 100 at 0.5 starts 30
    // from the left. With too little room the slack is negative and the content sticks out.
    const Vec2 corner = room.Min() + (room.Size() - size) * _align.point;
    return {corner.x, corner.y, size.x, size.y};
}

void ChildLayout::Place(const Item& item, const Rect& area) const {
    const Vec2 topLeft(0, 1);
    const Rect& own = GetRect().Area();
    item.rect->SetAnchors(topLeft, topLeft);
    item.rect->SetSizeDelta(area.Size());
    // Anchored positions run from the anchor, here the parent's top left corner, to the child's
    // pivot. With `own` (0, 0, 200, 100), `area` (10, 60, 50, 30) and a central pivot, this gives
    // (35, 75) - (0, 100) = (35, -25).
    item.rect->SetAnchoredPosition(area.Min() + area.Size() * item.rect->Pivot() - own.Min() - own.Size() * topLeft);
}

bool ChildLayout::Arrange() {
    if (GatherItems() == _placedItems && GetRect().Area() == _placedIn) return false;
    PlaceItems(_items, InnerArea());
    // Gathered again because placing may have resized the children; with the old sizes stored, the
    // next pass would see a change that this layout made itself.
    _placedItems = GatherItems();
    _placedIn = GetRect().Area();
    return true;
}

const std::vector<ChildLayout::Item>& ChildLayout::GatherItems() {
    _items.clear();
    for (const Node* child : GetNode().Children()) {
        if (child->IsActiveSelf() && child->GetRect() && !child->Get<FreeOfLayout>()) {
            _items.push_back({child->GetRect(), child->GetRect()->Size()});
        }
    }
    return _items;
}

DESCRIBE(LineLayout, ChildLayout) {
    MEMBERS(_spacing, _share, _stretch);
}
DESCRIBE(Row, LineLayout) {}
DESCRIBE(Column, LineLayout) {}

Vec2 LineLayout::BlockSize(const std::vector<Item>& items) const {
    Vec2 size(0);
    for (const Item& item : items) {
        size[_axis] += item.size[_axis];
        size[1 - _axis] = std::max(size[1 - _axis], item.size[1 - _axis]);
    }
    if (!items.empty()) size[_axis] += _spacing * float(items.size() - 1);
    return size;
}

void LineLayout::PlaceItems(const std::vector<Item>& items, const Rect& inner) {
    const float count = float(items.size());
    const Rect block = _share ? inner : Aligned(BlockSize(items), inner);
    float used = 0;
    for (const Item& item : items) {
        Vec2 size = item.size;
        // Three children in 100 with a spacing of 5 get (100 - 10) / 3 = 30 each. An empty list
        // never reaches this division.
        if (_share) size[_axis] = (inner.Size()[_axis] - _spacing * (count - 1)) / count;
        if (_stretch) size[1 - _axis] = inner.Size()[1 - _axis];

        Rect area = Aligned(size, inner);
        if (_axis == 0) {
            area.x = block.x + used;
        } else {
            // With the block's top at 100 and a spacing of 5, heights of 20 and 30 give y = 80 and
            // then 45.
            area.y = block.Max().y - used - size.y;
        }
        Place(item, area);
        used += size[_axis] + _spacing;
    }
}

DESCRIBE(Grid, ChildLayout) {
    MEMBERS(_cell, _spacing, _columns);
}

int Grid::ColumnCount() const {
    if (_columns > 0) return _columns;
    // A width of 320 with cells of 100 and a spacing of 10 gives 330 / 110 = 3 columns, as the
    // last one needs no gap. The 0.01 keeps rounding from losing an exact fit, and the lower bound
    // of 1 prevents division by zero.
    return std::max(1, int((InnerArea().width + _spacing.x + 0.01f) / std::max(_cell.x + _spacing.x, 1.f)));
}

Vec2 Grid::BlockSize(const std::vector<Item>& items) const {
    if (items.empty()) return {};
    const int columns = ColumnCount();
    // Rows are rounded up: 7 items in 3 columns take (7 + 2) / 3 = 3.
    const Vec2 cells(columns, (int(items.size()) + columns - 1) / columns);
    return cells * (_cell + _spacing) - _spacing;
}

void Grid::PlaceItems(const std::vector<Item>& items, const Rect& inner) {
    const Rect block = Aligned(BlockSize(items), inner);
    const int columns = ColumnCount();
    for (int i = 0; i < int(items.size()); ++i) {
        const Vec2 offset = Vec2(i % columns, i / columns) * (_cell + _spacing);
        Place(items[i], {block.x + offset.x, block.Max().y - offset.y - _cell.y, _cell.x, _cell.y});
    }
}

}  // namespace Engine
