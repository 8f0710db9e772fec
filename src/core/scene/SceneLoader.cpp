/*
 * Carries out the scene's way out. A request raises the flags and turns on the image that blocks
 * input, then asks the scene manager for the target, directly or by way of the loading scene. The
 * loading scene's pictures can be queued on their own beforehand, without starting the transition.
 */
#include "core/scene/SceneLoader.h"

#include "core/GameManager.h"
#include "core/scene/SceneControllManager.h"
#include "core/scene/ScenePictures.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/graphics/Image.h"

namespace Lumo {

DESCRIBE(SceneLoader, CommonBehaviour) {
    MEMBERS(LoadsceneType, UseAsync, LoadMode, UseLoadScene, LoadingSceneType, _rayCastImage, SceneLoad,
            SendLoadingSceneAhead);
}

void SceneLoader::OnCreated() {
    SceneSingleton::OnCreated();
    ActivationRayCastImage(false);
}

void SceneLoader::SceneLoad() {
    if (!_hasRequested) StartRoutine(SceneLoadCheck());
}

Routine SceneLoader::SceneLoadCheck() {
    _isSceneLoad = true;
    // With None as the target this stays false, so a later SceneLoad runs again; any other target
    // turns repeats away.
    _hasRequested = LoadsceneType != SceneType::None;
    ActivationRayCastImage(true);
    if (UseLoadScene) {
        GameManager::SceneCtr->LoadLoadingScene(LoadingSceneType, LoadsceneType, UseAsync, LoadMode);
    } else {
        GameManager::SceneCtr->LoadScene(LoadsceneType, UseAsync, LoadMode);
    }
    co_await Wait::NextFrame();
}

void SceneLoader::SendLoadingSceneAhead() {
    if (!UseLoadScene) return;
    if (const auto nodes = Scenes::Nodes(GameManager::SceneCtr->GetSceneName(LoadingSceneType)))
        ScenePictures::SendAhead(*nodes, true);
}

void SceneLoader::ActivationRayCastImage(bool active) {
    if (_rayCastImage) _rayCastImage->SetEnabled(active);
}

}  // namespace Lumo
