#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/Lumo.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"

namespace Lumo {

/// Sends the pictures of a scene ahead of it, so that its first frames find them ready.
class ScenePictures {
public:
    /// Queues the pictures that the scene's nodes name outside its pop-ups, whose pictures wait until one opens, and
    /// those of the models that they name; nodes named in `passOver`, and those below them, are passed over too.
    /// `first` puts them before those already queued. They are held until `LetGo`.
    static void SendAhead(const Template& scene, bool first = false, std::span<const std::string_view> passOver = {});
    /// Once the scene is loaded, whose nodes then hold their own.
    static void LetGo();
};

}  // namespace Lumo
