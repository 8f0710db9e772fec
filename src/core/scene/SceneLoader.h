#pragma once

#include "core/Singletons.h"
#include "core/scene/SceneType.h"
#include "engine/scene/Scenes.h"

namespace Engine {
class Image;
}

namespace Lumo {

/// A scene's way out: where to go, and whether through the Loading scene.
class SceneLoader : public SceneSingleton<SceneLoader> {
public:
    /// The current scene has a loader, and it has started its transition.
    static bool IsAnyLoading() { return Instance() && Instance()->IsSceneLoad(); }

    /// Blocks input and goes. Asking again does not load again.
    void SceneLoad();
    /// As the cover closes: sends the Loading scene's pictures ahead of everything else, so that its first frame,
    /// which comes when the cover has closed, finds them ready. Nothing where the way out skips that scene.
    void SendLoadingSceneAhead();
    bool IsSceneLoad() const { return _isSceneLoad; }
    void ActivationRayCastImage(bool active);

    SceneType LoadsceneType = SceneType::None;
    bool UseAsync = false;
    Engine::LoadMode LoadMode = Engine::LoadMode::Single;
    bool UseLoadScene = false;
    SceneType LoadingSceneType = SceneType::Loading;

protected:
    void OnCreated() override;

private:
    Routine SceneLoadCheck();

    Ref<Image> _rayCastImage;
    bool _isSceneLoad = false;
    bool _hasRequested = false;

    REFLECTED(SceneLoader)
};

}  // namespace Lumo
