#pragma once

#include "core/Lumo.h"
#include "engine/scene/Component.h"

namespace Engine {
class ClipStateMachine;
}

namespace Lumo {

/// Sets the playback speed of the state machine on its own node, once.
class AnimatorSpeed : public Component {
public:
    float _speed = 1;

protected:
    void OnCreated() override;

    REFLECTED(AnimatorSpeed)
};

/// Questions to a state machine that may be absent.
struct AnimatorExtensions {
    static bool IsCurrentState(const ClipStateMachine* animator, int layerIndex, std::string_view stateName);
};

}  // namespace Lumo
