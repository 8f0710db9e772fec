/*
 * Tests points and one rectangle against two optional rectangles to decide whether a drag step may
 * happen; a null rectangle never refuses.
 */
#include "ui/drag/DragBounds.h"

#include "ui/layout/RectExtensions.h"

namespace Lumo {

bool DragBounds::CheckOutSideRect(Vec3 position) const {
    return allowed && !RectExtensions::ContainsStratch(*allowed, position);
}

bool DragBounds::CheckOutsideOverlaps(Vec3 position) const {
    return limit && !RectExtensions::ContainsStratch(*limit, position);
}

bool DragBounds::MayMove(const WidgetRect& dragged, Vec3 to, Vec3 finger) const {
    // Touch is judged where the rectangle is now, not at `to`.
    const bool hasLeftLimit = limit && !RectExtensions::OverlapsStratch(*limit, dragged);
    return hasLeftLimit ? !CheckOutsideOverlaps(finger) : !CheckOutSideRect(to);
}

}  // namespace Lumo
