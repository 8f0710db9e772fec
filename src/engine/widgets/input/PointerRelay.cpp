/*
 * Registers the three events for reflection and lists their handlers, those of the click before
 * press and release.
 */
#include "engine/widgets/input/PointerRelay.h"

#include "engine/reflect/Describe.h"

namespace Engine {

DESCRIBE(PointerRelay, Component) {
    MEMBERS(onDown, onUp, onClick);
}

void PointerRelay::ListHandlers(std::vector<std::string>& names) const {
    for (const BoundEvent* event : {&onClick, &onDown, &onUp}) ListBindings(*event, names);
}

}  // namespace Engine
