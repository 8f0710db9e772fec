/*
 * Confines drawing to a rectangle or to an image's shape, by pushing onto the batcher, and filters
 * hits by the rectangle in both cases.
 */
#include "engine/widgets/graphics/Masks.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Batcher.h"
#include "engine/widgets/graphics/Image.h"

namespace Engine {

DESCRIBE(RectClip, Widget) {}

bool RectClip::Confine(Batcher& batcher) {
    batcher.PushClip(GetRect().Area(), GetNode().WorldMatrix());
    return true;
}

bool RectClip::AcceptsHit(const PointerEvent& at) {
    const auto point = at.LocalPointIn(GetNode());
    return point && GetRect().Area().Contains(*point);
}

DESCRIBE(ShapeMask, RectClip) {
    MEMBERS(_show);
}

bool ShapeMask::Confine(Batcher& batcher) {
    Image* shape = Get<Image>();
    // Without an image on its node the mask clips to its rectangle.
    if (!shape) return RectClip::Confine(batcher);
    shape->PushAsMask(batcher);
    return true;
}

}  // namespace Engine
