#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class SpringCollider;

/// How a chain swings. The first three run from 0 to 1.
struct SpringSettings {
    float stiffness = 0.5f;
    float damping = 0.3f;
    /// On top of the modelled pose, in which the chain already hangs.
    float gravity = 0;
    /// How far the joints keep from colliders.
    float radius = 0.02f;
    /// How far a bone swings by itself; a collider may push it further.
    float maxAngle = 60;
    /// The names of the rig's colliders that it is meant for. Whoever attaches the chain looks them up.
    std::vector<std::string> colliders;

    REFLECTED_RECORD(SpringSettings)
};

/// A lock of hair or a strip of cloth: its node and the line of first children below it, of which the last is only
/// the tip. A `SpringDynamics` moves it.
class SpringChain : public Component {
public:
    /// One frame, seen from the rig's own space, in which neither its size nor its place on the screen matters.
    struct Frame {
        Mat4 fromWorld;
        Quat rotationFromWorld;
        /// Where the rig's own movement leaves behind a point that does not follow it.
        Mat4 lag;
        float seconds;
    };

    const SpringSettings& Settings() const { return _settings; }
    void SetSettings(SpringSettings settings) { _settings = std::move(settings); }
    void AddCollider(SpringCollider& collider);
    void RemoveAllColliders() { _colliders.clear(); }

    /// Puts the bones back as they were modelled, and at rest.
    void Reset();
    void Advance(const Frame& frame);

private:
    struct Joint {
        Ref<Node> node;
        Quat restRotation;
        /// To the next joint, in this one's space.
        Vec3 bone;
        Vec3 tail, velocity, goal;
        Quat rotation;
    };
    struct Capsule {
        Vec3 from, to;
        float fromRadius, toRadius;
    };
    /// Where the chain hangs from.
    struct Anchor {
        Vec3 position, down;
        Quat rotation;
        float scale;
    };

    void FindJoints();
    void PlaceColliders(const Frame& frame, float scale);
    void Step(const Anchor& anchor, float seconds);
    Vec3 Constrained(Vec3 head, Vec3 tail, Vec3 restDirection, float length) const;

    SpringSettings _settings;
    std::vector<Ref<SpringCollider>> _colliders;
    std::vector<Joint> _joints;
    std::vector<Capsule> _capsules;
    bool _isMoving = false;

    REFLECTED(SpringChain)
};

}  // namespace Engine
