#include "engine/widgets/controls/Control.h"

#include "engine/reflect/Describe.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/graphics/Graphic.h"

namespace Engine {

DESCRIBE(Control, Widget) {
    MEMBERS(_interactable, _graphic, _pressedTint, _disabledTint, SetInteractable);
}

bool Control::IsInteractable() const {
    for (const Node* node = &GetNode(); _interactable && node; node = node->Parent()) {
        const FadeGroup* group = RunningOn<FadeGroup>(*node);
        if (group && !group->IsInteractable()) return false;
    }
    return _interactable;
}

Graphic* Control::GetGraphic() const {
    return _graphic ? _graphic.Get() : Get<Graphic>();
}

Color Control::Shade() const {
    if (!IsInteractable()) return _disabledTint;
    return _isPressed ? _pressedTint : Color::White();
}

void Control::OnPointerDown(const PointerEvent&) {
    _isPressed = true;
}

void Control::OnPointerUp(const PointerEvent&) {
    _isPressed = false;
}

void Control::OnCreated() {
    if (_graphic) _graphic->SetTakesHits(true);
}

void Control::OnDisabled() {
    _isPressed = false;
}

}  // namespace Engine
