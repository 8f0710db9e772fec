/*
 * Grows the touchable rectangle evenly: a padding of 10 turns 100 by 40 into 120 by 60 about the
 * same centre.
 */
#include "engine/widgets/graphics/Graphic.h"

#include "engine/reflect/Describe.h"

namespace Engine {

DESCRIBE(Graphic, Widget) {
    MEMBERS(_color, _hit, _hitPadding);
}

Rect Graphic::HitArea() const {
    const Rect& area = GetRect().Area();
    return {area.x - _hitPadding, area.y - _hitPadding, area.width + 2 * _hitPadding, area.height + 2 * _hitPadding};
}

}  // namespace Engine
