/*
 * Recomputes the node's local rotation each late frame, so that its lean does not turn with the
 * parent.
 */
#include "avatar/rig/ViewTilt.h"

#include "engine/reflect/Describe.h"

namespace Lumo {

DESCRIBE(ViewTilt, CommonBehaviour) {
    MEMBERS(_degrees);
}

void ViewTilt::OnLateFrame() {
    const Quat turn = GetNode().Parent()->LocalRotation();
    // Combined with the parent this gives turn * inverse(turn) * lean * turn, which is lean *
    // turn.
    const Quat tilt = glm::inverse(turn) * FromEuler({-_degrees, 0, 0}) * turn;
    if (tilt != GetNode().LocalRotation()) GetNode().SetLocalRotation(tilt);
}

}  // namespace Lumo
