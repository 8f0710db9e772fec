/*
 * Keeps a button's settings and looks up the method it names through the object's reflected type.
 */
#include "ui/layout/ButtonAttribute.h"

#include <algorithm>

namespace Lumo {

ButtonAttribute::ButtonAttribute(std::string methodName, std::string labelName, bool playOnly)
    : methodName(std::move(methodName)), labelName(std::move(labelName)), playOnly(playOnly) {}

const Method* ButtonAttribute::GetMethod(Object& o) const {
    const std::vector<Method>& methods = o.Reflect().type->methods;
    const auto found = std::find_if(methods.begin(), methods.end(),
                                    [this](const Method& method) { return method.name == methodName; });
    // The pointer leads into the type's own list, so it holds while that list is unchanged.
    return found == methods.end() ? nullptr : &*found;
}

}  // namespace Lumo
