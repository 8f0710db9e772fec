#include "engine/reflect/Object.h"

#include <stdexcept>

#include "engine/reflect/TypeInfo.h"

namespace Engine {

Object::~Object() {
    Expire();
    if (--_life->holders == 0) delete _life;
}

const TypeInfo& Object::StaticType() {
    static const TypeInfo info{"Object"};
    return info;
}

void ThrowEmptyRef() {
    throw std::logic_error("A reference was followed that is empty or whose object is destroyed");
}

}  // namespace Engine
