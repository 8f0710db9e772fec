#include "engine/widgets/FadeGroup.h"

#include "engine/reflect/Describe.h"

namespace Engine {

DESCRIBE(FadeGroup, Widget) {
    MEMBERS(_alpha, _interactable, _hit);
}

}  // namespace Engine
