#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// In its node's space: a ball at the node, swept to `to` while its radius goes over into `endRadius`.
struct ColliderShape {
    float radius = 0.1f;
    Vec3 to;
    /// Below 0 it is the same as `radius`.
    float endRadius = -1;

    REFLECTED_RECORD(ColliderShape)
};

/// A part of the body that hair and cloth stay out of.
class SpringCollider : public Component {
public:
    const ColliderShape& GetShape() const { return _shape; }
    void SetShape(const ColliderShape& shape) { _shape = shape; }

private:
    ColliderShape _shape;

    REFLECTED(SpringCollider)
};

/// A collider whose shape has no length.
class SphereCollider : public SpringCollider {
    REFLECTED(SphereCollider)
};

/// A collider along a limb.
class CapsuleCollider : public SpringCollider {
    REFLECTED(CapsuleCollider)
};

}  // namespace Engine
