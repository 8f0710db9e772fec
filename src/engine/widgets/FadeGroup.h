#pragma once

#include "engine/tween/Tintable.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/input/PointerEvent.h"

namespace Engine {

/// Fades its node and all below it as one, and can switch their controls off or let pointers pass through them.
class FadeGroup : public Widget, public Fadable, public HitFilter {
public:
    float Alpha() const override { return _alpha; }
    void SetAlpha(float alpha) override { _alpha = Clamp01(alpha); }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    void SetTakesHits(bool takesHits) { _hit = takesHits; }

    Color Shade() const override { return {1, 1, 1, _alpha}; }
    bool AcceptsHit(const PointerEvent&) override { return _hit; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _hit = true;

    REFLECTED(FadeGroup)
};

}  // namespace Engine
