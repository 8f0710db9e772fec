#include "engine/anim/SpringDynamics.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/Advancing.h"
#include "engine/anim/SpringChain.h"
#include "engine/reflect/Describe.h"

namespace Engine {
namespace {

using Rigs = Advancing<SpringDynamics, Phase::Dynamics>;

/// Of a stalled frame only this much is simulated; a frame shorter than the least is passed over.
constexpr float LongestFrame = 0.1f, ShortestFrame = 1e-4f;
/// The rig's speed is felt up to these, in its own units and in radians a second.
constexpr float TopSpeed = 2.5f, TopTurn = 8;
/// A move of more than this in one frame is a placing, not a motion.
constexpr float JumpDistance = 1, JumpAngle = 2;
constexpr float ScaleTolerance = 1e-3f;

}  // namespace

DESCRIBE(SpringDynamics, Component) {
    MEMBERS(_simulating, _inertia, _chains);
}

void SpringDynamics::OnEnabled() {
    Rigs::Add(*this);
    Reset();
}

void SpringDynamics::OnDisabled() {
    Rigs::Remove(*this);
}

void SpringDynamics::SetSimulating(bool simulating) {
    _simulating = simulating;
    Reset();
}

void SpringDynamics::Reset() {
    _lastToWorld.reset();
    for (const Ref<SpringChain>& chain : _chains) {
        if (chain) chain->Reset();
    }
}

void SpringDynamics::CollectChains() {
    for (SpringChain* chain : GetNode().GetAllBelow<SpringChain>(true)) AddChain(*chain);
}

void SpringDynamics::AddChain(SpringChain& chain) {
    if (std::find(_chains.begin(), _chains.end(), &chain) == _chains.end()) _chains.emplace_back(&chain);
}

void SpringDynamics::RemoveChain(SpringChain& chain) {
    std::erase_if(_chains, [&](const Ref<SpringChain>& each) { return !each || each == &chain; });
    chain.Reset();
}

size_t SpringDynamics::ChainCount() const {
    return std::count_if(_chains.begin(), _chains.end(), [](const Ref<SpringChain>& chain) { return chain.Get(); });
}

void SpringDynamics::Advance(float seconds) {
    if (!_simulating || seconds < ShortestFrame) return;
    const Mat4 toWorld = GetNode().WorldMatrix();
    if (!std::isnormal(glm::determinant(glm::mat3(toWorld)))) return Reset();

    const Mat4 fromWorld = glm::inverse(toWorld);
    seconds = std::min(seconds, LongestFrame);
    const SpringChain::Frame frame{fromWorld, glm::conjugate(GetNode().Rotation()),
                                   LagSinceLastFrame(fromWorld, seconds), seconds};
    _lastToWorld = toWorld;
    for (const Ref<SpringChain>& chain : _chains) {
        if (chain && chain->IsRunning()) chain->Advance(frame);
    }
}

/// A zoom or a jump leaves the chains undisturbed.
Mat4 SpringDynamics::LagSinceLastFrame(const Mat4& fromWorld, float seconds) const {
    if (!_lastToWorld) return Mat4(1);
    const Mat4 moved = fromWorld * *_lastToWorld;
    if (!(std::abs(glm::determinant(glm::mat3(moved)) - 1) < ScaleTolerance)) return Mat4(1);

    const Quat turn = glm::normalize(glm::quat_cast(glm::mat3(moved)));
    const Vec3 shift = moved[3];
    const float angle = 2 * std::acos(std::min(std::abs(turn.w), 1.f)), distance = glm::length(shift);
    if (distance > JumpDistance || angle > JumpAngle) return Mat4(1);

    const auto felt = [&](float amount, float top) { return _inertia * (amount > top ? top / amount : 1); };
    return glm::translate(Mat4(1), shift * felt(distance, TopSpeed * seconds)) *
           glm::mat4_cast(glm::normalize(glm::slerp(Quat(1, 0, 0, 0), turn, felt(angle, TopTurn * seconds))));
}

}  // namespace Engine
