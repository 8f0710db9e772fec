/*
 * Passes a stored speed to the neighbouring state machine at creation, and answers state queries
 * on animators that may be gone.
 */
#include "core/AnimatorSpeed.h"

#include "engine/anim/ClipStateMachine.h"
#include "engine/reflect/Describe.h"

namespace Lumo {

DESCRIBE(AnimatorSpeed, Component) {
    MEMBERS(_speed);
}

void AnimatorSpeed::OnCreated() {
    if (auto* animator = Get<ClipStateMachine>()) animator->SetSpeed(_speed);
}

bool AnimatorExtensions::IsCurrentState(const ClipStateMachine* animator, int layerIndex, std::string_view stateName) {
    // The null test must come first; a destroyed animator answers false.
    return animator && animator->IsAlive() && animator->IsInState(layerIndex, stateName);
}

}  // namespace Lumo
