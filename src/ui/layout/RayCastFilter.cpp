/*
 * Accepts a hit when its local point lies in the node's hit box, or when there is no box.
 */
#include "ui/layout/RayCastFilter.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/WidgetRect.h"
#include "engine/widgets/input/HitBox.h"

namespace Lumo {

DESCRIBE(RayCastFilter, Component) {}

bool RayCastFilter::AcceptsHit(const PointerEvent& at) {
    const HitBox* box = Get<HitBox>();
    if (!box) return true;
    // A 100 by 40 box centred on (0, 0) has its corner at (-50, -20).
    const Vec2 corner = GetRect().Area().Center() + box->Offset() - box->Size() / 2.0f;
    const std::optional<Vec2> point = at.LocalPointIn(GetNode());
    return point && Rect{corner.x, corner.y, box->Size().x, box->Size().y}.Contains(*point);
}

}  // namespace Lumo
