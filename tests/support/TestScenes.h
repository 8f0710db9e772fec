#pragma once

#include "engine/assets/AssetSource.h"
#include "engine/scene/Scenes.h"

namespace Testing {

/// Builds YAML scene data, which may use the project's templates, under `parent`. Returns its first node.
Engine::Node& BuildNodes(const std::string& yaml, Engine::Node* parent = nullptr);

/// Lays scenes given as YAML, by name, over the built-in resources.
void UseScenes(const std::map<std::string, std::string>& scenes);

/// The nearest node of that name in the whole world, or its component. Throws when there is none.
inline Engine::Node& Named(const std::string& name) {
    return *Engine::Ref(Engine::World::Root().FindBelow(name));
}
template <class T>
T& Named(const std::string& name) {
    return *Engine::Ref(Named(name).Get<T>());
}

}  // namespace Testing
