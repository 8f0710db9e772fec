#pragma once

#include <functional>

#include "core/ComponentCacher.h"
#include "core/Lumo.h"
#include "core/sound/FXSound.h"
#include "engine/scene/Component.h"

namespace Lumo {

/// The base of the game's components: a cache of siblings, a delayed call and sound shortcuts.
class CommonBehaviour : public Component {
public:
    template <class T>
    T* GetComponentCache() {
        return dynamic_cast<T*>(ComponentCacher::FindIn(mComponents, GetNode(), IsA<T>));
    }

    /// Calls `action` after `WaitSecond::Get(delay)`, unless this object is deactivated or destroyed first.
    RoutineHandle Invoke(std::function<void()> action, float delay);
    void StopAllRoutines();

    void PlaySound(FXSound sound, bool use3D = false) { PlaySound(sound, 1, use3D); }
    void PlaySound(FXSound sound, int volume, bool use3D);

    /// "[SceneLoader] Loader".
    std::string ToString();

    // Silent in this build.
    void log(const auto&...) const {}
    void logError(const auto&...) const {}
    void logWarning(const auto&...) const {}
    void logException(const auto&...) const {}
    void logf(const auto&...) const {}
    void logs(const auto&...) const {}
    void printStack(const auto&...) const {}

private:
    std::vector<Ref<Component>> mComponents;

    REFLECTED(CommonBehaviour)
};

}  // namespace Lumo
