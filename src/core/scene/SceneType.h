#pragma once

#include <string>

#include "engine/reflect/Enum.h"

namespace Lumo {

enum class SceneType { None, Logo, Title, Main, Loading, Contents, Max };
DESCRIBE_ENUM(SceneType, None, Logo, Title, Main, Loading, Contents, Max)

/// A scene type with the name under which it is loaded.
struct SceneInfoAttribute {
    SceneType sceneType;
    std::string sceneName;
};

}  // namespace Lumo
