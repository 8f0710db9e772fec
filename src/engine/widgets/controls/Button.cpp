#include "engine/widgets/controls/Button.h"

#include "engine/reflect/Describe.h"

namespace Engine {

DESCRIBE(Button, Control) {
    MEMBERS(onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) onClick.Raise();
}

void Button::ListHandlers(std::vector<std::string>& names) const {
    ListBindings(onClick, names);
}

}  // namespace Engine
