/*
 * Simulates a chain of bones as damped springs in the rig's space and turns the result into local
 * rotations. The joints are gathered on the first advance; each frame then places the colliders,
 * carries the old tails along by the rig's lag and integrates in short steps. A step works from
 * the root outwards, because every further bone hangs from the tail its forerunner has just
 * reached. Tail, goal and velocity last from frame to frame, until a reset makes the next step
 * start afresh from the goal.
 */
#include "engine/anim/SpringChain.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SpringCollider.h"
#include "engine/reflect/Describe.h"

namespace Engine {
namespace {

/// Even the stiffest spring is stable in steps of this length.
constexpr float LongestStep = 1.f / 55;
/// Radians a second, at stiffness 0 and 1.
constexpr float SlowestSwing = 4, FastestSwing = 22;
/// Shares of critical damping, at damping 0 and 1.
constexpr float LeastDamping = 0.25f, MostDamping = 1;
/// The share of the damping that acts against the air, and not against the bone's own bending.
constexpr float AirShare = 0.25f;
/// Bone lengths a second. A collider's shove must not become a throw.
constexpr float TopSpeed = 12;
constexpr float Gravity = 9.8f;
constexpr float Tiny = 1e-6f;

Vec3 DirectionOf(Vec3 vector, Vec3 otherwise) {
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : otherwise;
}

/// The shortest turn between two unit vectors.
Quat Turn(Vec3 from, Vec3 to) {
    return glm::normalize(Quat(from, to));
}

}  // namespace

DESCRIBE_RECORD(SpringSettings) {
    MEMBERS(stiffness, damping, gravity, radius, maxAngle, colliders);
}
DESCRIBE(SpringChain, Component) {
    MEMBERS(_settings, _colliders);
}

void SpringChain::AddCollider(SpringCollider& collider) {
    _colliders.emplace_back(&collider);
}

void SpringChain::FindJoints() {
    for (Node* node = &GetNode(); !node->Children().empty(); node = node->Children().front()) {
        const Vec3 bone = node->Children().front()->LocalPosition();
        // A bone without length has no direction to swing in, and normalizing it in `Step` would
        // divide by zero, so the chain ends here.
        if (glm::length(bone) <= Tiny) break;
        _joints.push_back({.node = node, .restRotation = node->LocalRotation(), .bone = bone});
    }
}

void SpringChain::Reset() {
    for (const Joint& joint : _joints) {
        if (joint.node) joint.node->SetLocalRotation(joint.restRotation);
    }
    _isMoving = false;
}

void SpringChain::Advance(const Frame& frame) {
    const Node* parent = GetNode().Parent();
    if (!parent) return;
    // Gathered once, so the rest rotations are the ones the nodes have at that moment, and
    // children added later don't join.
    if (_joints.empty()) FindJoints();
    const Mat4 fromParent = frame.fromWorld * parent->WorldMatrix();
    const Anchor anchor{fromParent * Vec4(GetNode().LocalPosition(), 1), frame.rotationFromWorld * Vec3(0, -1, 0),
                        frame.rotationFromWorld * parent->Rotation(), glm::length(Vec3(fromParent[1]))};
    // Written as a negation so that a NaN scale is turned away too.
    if (!(anchor.scale > Tiny)) return;
    PlaceColliders(frame, anchor.scale);

    for (Joint& joint : _joints) {
        joint.tail = frame.lag * Vec4(joint.tail, 1);
        joint.goal = frame.lag * Vec4(joint.goal, 1);
    }
    // A frame of 0.1 s gives ceil(5.5) = 6 steps of about 0.017 s.
    const int steps = static_cast<int>(std::ceil(frame.seconds / LongestStep));
    for (int step = 0; step < steps; ++step) Step(anchor, frame.seconds / static_cast<float>(steps));
    for (const Joint& joint : _joints) {
        if (joint.node) joint.node->SetLocalRotation(joint.rotation);
    }
}

void SpringChain::PlaceColliders(const Frame& frame, float scale) {
    _capsules.clear();
    for (const Ref<SpringCollider>& collider : _colliders) {
        if (!collider || !collider->IsEnabled()) continue;
        const ColliderShape& shape = collider->GetShape();
        const Mat4 place = frame.fromWorld * collider->GetNode().WorldMatrix();
        const float size = glm::length(Vec3(place[1])), margin = _settings.radius * scale;
        _capsules.push_back({place[3], place * Vec4(shape.to, 1), shape.radius * size + margin,
                             (shape.endRadius < 0 ? shape.radius : shape.endRadius) * size + margin});
    }
}

void SpringChain::Step(const Anchor& anchor, float seconds) {
    const float swing = Lerp(SlowestSwing, FastestSwing, _settings.stiffness);
    // The exponential keeps this share from exceeding 1 however long the step, so braking can't
    // reverse the velocity. Stiffness 0.5 and damping 0.3 give a swing of 13 and 0.475 of critical
    // damping; in a step of 1/60 s that brakes away about 0.19.
    const float braking = 1 - std::exp(-2 * Lerp(LeastDamping, MostDamping, _settings.damping) * swing * seconds);
    const Vec3 weight = anchor.down * (Gravity * Clamp01(_settings.gravity) * anchor.scale);
    Vec3 head = anchor.position;
    Quat parent = anchor.rotation, modelled = anchor.rotation;
    for (Joint& joint : _joints) {
        const float length = glm::length(joint.bone) * anchor.scale;
        const Quat unbent = parent * joint.restRotation;
        const Vec3 straightOn = unbent * glm::normalize(joint.bone);
        // Unlike `parent`, this gathers the rest rotations alone, without the bending of the bones
        // above.
        modelled *= joint.restRotation;
        // Halfway between following the bone above and hanging as modelled, so that no whiplash builds up.
        const Vec3 restDirection = DirectionOf(straightOn + modelled * glm::normalize(joint.bone), straightOn);
        const Vec3 goal = head + restDirection * length;
        if (!_isMoving) {
            joint.goal = goal;
            joint.tail = Constrained(head, goal, restDirection, length);
            joint.velocity = Vec3(0);
        }

        // The goal's own speed, less the air's quarter: at 4 units a second the bone is braked
        // towards 3, so it trails a little behind a steady motion.
        const Vec3 carried = (goal - joint.goal) / seconds * (1 - AirShare);
        joint.velocity += ((goal - joint.tail) * (swing * swing) + weight) * seconds;
        joint.velocity += (carried - joint.velocity) * braking;
        const Vec3 tail = Constrained(head, joint.tail + joint.velocity * seconds, restDirection, length);
        const Vec3 own = (tail - joint.tail) / seconds - carried;
        // Velocity comes from the way really covered, collider pushes included. Only the part
        // beyond the carried motion is capped: a bone 0.1 long may add 1.2 units a second.
        joint.velocity = carried + own * std::min(TopSpeed * length / std::max(glm::length(own), Tiny), 1.f);
        joint.tail = tail;
        joint.goal = goal;

        const Quat bent = Turn(straightOn, (tail - head) / length) * unbent;
        joint.rotation = glm::normalize(glm::conjugate(parent) * bent);
        parent = bent;
        head = tail;
    }
    _isMoving = true;
}

/// The nearest place for a bone's tail that keeps its length and its angle, and is outside the colliders.
Vec3 SpringChain::Constrained(Vec3 head, Vec3 tail, Vec3 restDirection, float length) const {
    Vec3 direction = DirectionOf(tail - head, restDirection);
    const float limit = glm::radians(std::clamp(_settings.maxAngle, 0.f, 170.f));
    // A smaller cosine means a wider angle. At a limit of 60 degrees, a bone swung 90 degrees off
    // has `along` 0, under 0.5, and comes back to 0.5 of the rest direction plus 0.87 of the
    // sideways one.
    if (const float along = glm::dot(direction, restDirection); along < std::cos(limit)) {
        const Vec3 aside = DirectionOf(direction - restDirection * along, Vec3(0));
        direction = DirectionOf(restDirection * std::cos(limit) + aside * std::sin(limit), restDirection);
    }
    tail = head + direction * length;

    // Restoring the length undoes some of each push, so it takes a few rounds.
    for (int round = 0; round < 3; ++round) {
        for (const Capsule& capsule : _capsules) {
            const Vec3 axis = capsule.to - capsule.from;
            // `Tiny` keeps a collider without length from dividing 0 by 0; its share is then 0 and
            // `fromRadius` counts.
            const float share = Clamp01(glm::dot(tail - capsule.from, axis) / std::max(glm::dot(axis, axis), Tiny));
            const Vec3 center = capsule.from + axis * share;
            const float radius = Lerp(capsule.fromRadius, capsule.toRadius, share);
            if (glm::distance(tail, center) >= radius) continue;
            const Vec3 outside = center + DirectionOf(tail - center, direction) * radius;
            tail = head + DirectionOf(outside - head, direction) * length;
        }
    }
    return tail;
}

}  // namespace Engine
