/*
 * Describes colliders for reflection: the base holds the shape, and sphere and capsule add no
 * members.
 */
#include "engine/anim/SpringCollider.h"

#include "engine/reflect/Describe.h"

namespace Engine {

DESCRIBE_RECORD(ColliderShape) {
    MEMBERS(radius, to, endRadius);
}
DESCRIBE(SpringCollider, Component) {
    MEMBERS(_shape);
}
DESCRIBE(SphereCollider, SpringCollider) {}
DESCRIBE(CapsuleCollider, SpringCollider) {}

}  // namespace Engine
