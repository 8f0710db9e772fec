#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A two-dimensional box collider, for a `HitFilter` to test against.
class HitBox : public Component {
public:
    /// From the centre of the node's rectangle to the centre of the box.
    Vec2 Offset() const { return _offset; }
    Vec2 Size() const { return _size; }
    void Set(Vec2 offset, Vec2 size);

private:
    Vec2 _offset;
    Vec2 _size{100, 100};

    REFLECTED(HitBox)
};

}  // namespace Engine
