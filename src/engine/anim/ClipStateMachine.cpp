/*
 * Runs a table of named states on top of the clip player: entering a state cross-fades to its
 * clip, and a check in every frame enters the successor once that clip has ended.
 */
#include "engine/anim/ClipStateMachine.h"

#include <algorithm>

#include "engine/reflect/Describe.h"

namespace Engine {
namespace {

constexpr std::string_view LayerPrefix = "Base.";

}  // namespace

DESCRIBE_RECORD(ClipStateMachine::State) {
    MEMBERS(name, clip, next, fade);
}
DESCRIBE(ClipStateMachine, ClipPlayer) {
    MEMBERS(_states, Enter);
}

bool ClipStateMachine::Enter(const std::string& state) {
    const auto found = std::find_if(_states.begin(), _states.end(), [&](const State& s) { return s.name == state; });
    if (found == _states.end()) return false;
    _current = &*found;
    // Where the clip is unknown the player stops, so a state with a `next` is left again at the
    // next frame check instead of keeping the old clip.
    if (!CrossFade(found->clip.empty() ? found->name : found->clip, found->fade)) Stop();
    return true;
}

bool ClipStateMachine::IsInState(int layer, std::string_view name) const {
    if (name.starts_with(LayerPrefix)) name.remove_prefix(LayerPrefix.size());
    return layer == 0 && _current && _current->name == name;
}

void ClipStateMachine::OnEnabled() {
    ClipPlayer::OnEnabled();
    if (!_states.empty()) Enter(_states.front().name);
}

void ClipStateMachine::OnDisabled() {
    _current = nullptr;
    ClipPlayer::OnDisabled();
}

void ClipStateMachine::OnFrame() {
    if (_current && !_current->next.empty() && !IsPlaying()) Enter(_current->next);
}

}  // namespace Engine
