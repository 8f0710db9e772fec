#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ClipPlayer.h"

namespace Engine {

/// A clip player that goes from state to state by itself. It has one layer, "Base", and enters its first state
/// whenever it is enabled.
///
///     ClipStateMachine: {clips: [...], states: [{name: Appear, clip: pop, next: Idle}, {name: Idle, fade: 0.2}]}
class ClipStateMachine : public ClipPlayer {
public:
    struct State {
        std::string name;
        /// By default the clip named like the state.
        std::string clip;
        /// Entered when the clip ends; without one the state stays.
        std::string next;
        /// Seconds of cross-fade into this state.
        float fade = 0;

        REFLECTED_RECORD(State)
    };

    /// False for an unknown state.
    bool Enter(const std::string& state);
    /// `name` is the state's own, or its path: "Base.Idle".
    bool IsInState(int layer, std::string_view name) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    std::vector<State> _states;
    const State* _current = nullptr;

    REFLECTED(ClipStateMachine)
};

}  // namespace Engine
