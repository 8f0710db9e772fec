#pragma once

#include "engine/Math.h"

namespace Engine {

/// A component that knows how much room its content needs.
class Measurable {
public:
    virtual Vec2 PreferredSize() = 0;

protected:
    ~Measurable() = default;
};

}  // namespace Engine
