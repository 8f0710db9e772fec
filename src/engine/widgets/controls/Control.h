#pragma once

#include "engine/scene/Event.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/input/PointerEvent.h"

namespace Engine {

class Graphic;

/// A widget that the player operates. It tints its node and all below while it is pressed or switched off.
/// A subclass that overrides a step or a handler calls its base's.
class Control : public Widget, public PressHandler, public HoverHandler, public HandlerSource {
public:
    /// Its own switch, and that of every `FadeGroup` above it.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Its `graphic`, or else the one on its node; may be null.
    Graphic* GetGraphic() const;

    Color Shade() const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    /// Running and interactable.
    bool IsUsable() const { return IsRunning() && IsInteractable(); }
    void OnCreated() override;
    void OnDisabled() override;

    Color _pressedTint{0.92f, 0.92f, 0.92f, 1};

private:
    bool _interactable = true;
    /// A graphic below the node that takes hits for the control.
    Ref<Graphic> _graphic;
    Color _disabledTint{1, 1, 1, 0.6f};
    bool _isPressed = false;

    REFLECTED(Control)
};

}  // namespace Engine
