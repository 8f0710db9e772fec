/*
 * Registers the box's offset and size for reflection, and sets both together.
 */
#include "engine/widgets/input/HitBox.h"

#include "engine/reflect/Describe.h"

namespace Engine {

DESCRIBE(HitBox, Component) {
    MEMBERS(_offset, _size);
}

void HitBox::Set(Vec2 offset, Vec2 size) {
    _offset = offset;
    _size = size;
}

}  // namespace Engine
