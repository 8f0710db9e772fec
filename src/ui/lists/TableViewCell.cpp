/*
 * Reads and sets a cell's size and edges through its rectangle, so that a list can chain cells
 * edge to edge.
 */
#include "ui/lists/TableViewCell.h"

#include "engine/scene/WidgetRect.h"

namespace Lumo {

float TableViewCellBase::Height() const {
    return CachedRect().SizeDelta().y;
}

void TableViewCellBase::SetHeight(float height) {
    CachedRect().SetSizeDelta({Width(), height});
}

float TableViewCellBase::Width() const {
    return CachedRect().SizeDelta().x;
}

void TableViewCellBase::SetWidth(float width) {
    CachedRect().SetSizeDelta({width, Height()});
}

Vec2 TableViewCellBase::Edge(Vec2 side) const {
    const Rect& area = CachedRect().Area();
    // The absolute side picks the axis and its sign picks the far or near end: (0, -1) adds the
    // area's lowest y to the anchored position.
    return CachedRect().AnchoredPosition() + glm::abs(side) * (side.x + side.y > 0 ? area.Max() : area.Min());
}

void TableViewCellBase::SetEdge(Vec2 side, Vec2 point) {
    // The difference is the edge's offset from the anchored position, so set the size before the
    // edge.
    CachedRect().SetAnchoredPosition(point - (Edge(side) - CachedRect().AnchoredPosition()));
}

}  // namespace Lumo
