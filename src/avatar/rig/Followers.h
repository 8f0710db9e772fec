#pragma once

#include "core/CommonBehaviour.h"
#include "engine/reflect/Enum.h"

namespace Engine {
class ParticleEmitter;
}

namespace Lumo {

/// Turns its node by where a target stands, in the phase of the frame that `type` names.
class LookAtBase : public CommonBehaviour {
public:
    enum class UpdateType { None, EveryFrame, FixedStep, LateFrame };

    Ref<Node> target;
    UpdateType type = UpdateType::None;

protected:
    virtual void Turn() = 0;
    void OnFrame() override { TurnIn(UpdateType::EveryFrame); }
    void OnFixedStep() override { TurnIn(UpdateType::FixedStep); }
    void OnLateFrame() override { TurnIn(UpdateType::LateFrame); }

private:
    void TurnIn(UpdateType phase);
};
DESCRIBE_ENUM(LookAtBase::UpdateType, None, EveryFrame, FixedStep, LateFrame)

/// Points away from the target. A frozen axis is not turned about.
class ObjectLookAtRotation : public LookAtBase {
    void Turn() override;

    bool _isFreezeX = false, _isFreezeY = false, _isFreezeZ = false;

    REFLECTED(ObjectLookAtRotation)
};

/// Points at the target.
class ObjectLookAtTracker : public LookAtBase {
    void Turn() override;

    REFLECTED(ObjectLookAtTracker)
};

/// Takes the target's position each frame, but for the frozen axes. The offset is added on those too.
class ObjectPositionTracker : public CommonBehaviour {
public:
    Ref<Node> target;
    bool freezeX = false, freezeY = false, freezeZ = false;
    Vec3 offSet{0};

protected:
    void OnFrame() override;

    REFLECTED(ObjectPositionTracker)
};

/// Starts an emitter's new particles with the roll of another node.
class ParticleFollowRotate : public CommonBehaviour {
protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    /// By default, the emitter on its own node.
    Ref<ParticleEmitter> _particleSystem;
    Ref<Node> _followObject;

    REFLECTED(ParticleFollowRotate)
};

}  // namespace Lumo
