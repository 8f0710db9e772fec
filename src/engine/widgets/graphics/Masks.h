#pragma once

#include "engine/widgets/Widget.h"
#include "engine/widgets/input/PointerEvent.h"

namespace Engine {

/// Its children show, and can be touched, only inside its rectangle.
class RectClip : public Widget, public HitFilter {
public:
    bool Confine(Batcher& batcher) override;
    bool AcceptsHit(const PointerEvent& at) override;

    REFLECTED(RectClip)
};

/// Its children show only on the shape of the image on its node. It costs more than a plain clip.
class ShapeMask : public RectClip {
public:
    /// Whether the image itself is drawn.
    bool ShowsShape() const { return _show; }
    bool Confine(Batcher& batcher) override;

private:
    bool _show = true;

    REFLECTED(ShapeMask)
};

}  // namespace Engine
