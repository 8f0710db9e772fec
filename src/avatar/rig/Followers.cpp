/*
 * Small behaviours that steer their own node by a target's position, or an emitter by another
 * node's roll, anew at each update. The two that look at a target share a base that hears all
 * three frame phases and turns in the one that `type` names, so with None they stay still.
 */
#include "avatar/rig/Followers.h"

#include "engine/reflect/Describe.h"
#include "engine/render/effects/ParticleEmitter.h"

namespace Lumo {

DESCRIBE(ObjectLookAtRotation, CommonBehaviour) {
    MEMBERS(target, _isFreezeX, _isFreezeY, _isFreezeZ);
    type.Add("type", &ObjectLookAtRotation::type);
}

DESCRIBE(ObjectLookAtTracker, CommonBehaviour) {
    MEMBERS(target);
    type.Add("type", &ObjectLookAtTracker::type);
}

DESCRIBE(ObjectPositionTracker, CommonBehaviour) {
    MEMBERS(target, freezeX, freezeY, freezeZ, offSet);
}

DESCRIBE(ParticleFollowRotate, CommonBehaviour) {
    MEMBERS(_particleSystem, _followObject);
}

void LookAtBase::TurnIn(UpdateType phase) {
    if (type == phase && target) Turn();
}

void ObjectLookAtRotation::Turn() {
    const Vec3 angles = ToEuler(LookRotation(GetNode().Position() - target->Position()));
    // With a boolean selector glm::mix picks rather than blends: a frozen axis becomes 0 and does
    // not keep its old angle. Angles (10, 40, 0) with X frozen give (0, 40, 0).
    GetNode().SetLocalEuler(glm::mix(angles, Vec3(0), glm::bvec3(_isFreezeX, _isFreezeY, _isFreezeZ)));
}

void ObjectLookAtTracker::Turn() {
    GetNode().SetRotation(LookRotation(target->Position() - GetNode().Position()));
}

void ObjectPositionTracker::OnFrame() {
    if (!target) return;
    const glm::bvec3 frozen(freezeX, freezeY, freezeZ);
    GetNode().SetPosition(glm::mix(target->Position(), GetNode().Position(), frozen) + offSet);
}

void ParticleFollowRotate::OnCreated() {
    if (!_particleSystem) _particleSystem = Get<ParticleEmitter>();
    if (!_particleSystem || !_followObject) GetNode().SetActive(false);
}

void ParticleFollowRotate::OnFrame() {
    // The roll is converted from degrees and its sign is flipped: 90 becomes about -1.57.
    if (_particleSystem && _followObject) _particleSystem->SetStartRotation(-glm::radians(_followObject->Euler().z));
}

}  // namespace Lumo
