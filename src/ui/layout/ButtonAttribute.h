#pragma once

#include <string>

#include "core/Lumo.h"
#include "engine/reflect/Object.h"
#include "engine/reflect/TypeInfo.h"

namespace Lumo {

/// Marks a field for a scene editor, which would draw a button beside it that calls a method of the object by name.
class ButtonAttribute {
public:
    ButtonAttribute(std::string methodName, std::string labelName, bool playOnly);

    /// The button's caption: the label, or the method's name without one.
    const std::string& Label() const { return labelName.empty() ? methodName : labelName; }
    /// A button for the running game only is drawn while the game runs, which it always does here.
    bool shouldDraw() const { return !playOnly || IsPlaying; }
    /// The method of `o`'s class with that name, or null.
    const Method* GetMethod(Object& o) const;

    const std::string methodName;
    const std::string labelName;
    const bool playOnly;

private:
    static constexpr bool IsPlaying = true;
};

}  // namespace Lumo
