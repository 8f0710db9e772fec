#pragma once

#include "core/Lumo.h"
#include "engine/scene/WidgetRect.h"

namespace Lumo {

/// The bounds of a drag over the stage, for placed items and for a picked background alike. Points are in the world;
/// a rectangle that is missing limits nothing.
struct DragBounds {
    /// Where the position of a dragged thing may go.
    const WidgetRect* allowed = nullptr;
    /// What a dragged rectangle must go on touching.
    const WidgetRect* limit = nullptr;

    /// Whether `position` lies outside the allowed rectangle.
    bool CheckOutSideRect(Vec3 position) const;
    /// Whether `position` lies outside the limit.
    bool CheckOutsideOverlaps(Vec3 position) const;
    /// Whether `dragged` may move to `to` under a finger at `finger`. What has lost touch with the limit comes back
    /// only with the finger inside it; until then a thing moves only to where its position is allowed.
    bool MayMove(const WidgetRect& dragged, Vec3 to, Vec3 finger) const;
};

}  // namespace Lumo
