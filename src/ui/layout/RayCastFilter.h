#pragma once

#include "core/Lumo.h"
#include "engine/scene/Component.h"
#include "engine/widgets/input/PointerEvent.h"

namespace Lumo {

/// Narrows the hits of a widget to the `HitBox` on its node, if it has one.
class RayCastFilter : public Component, public HitFilter {
public:
    bool AcceptsHit(const PointerEvent& at) override;

    REFLECTED(RayCastFilter)
};

}  // namespace Lumo
