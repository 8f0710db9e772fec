/*
 * Loads scenes and tracks which type is current, which came before and which is to follow a
 * loading scene. LoadScene updates that record through Enter before the load begins, and LoadAsync
 * then holds the new scene back until pictures and drawing states are done or its limits are
 * reached. Scene roots register by name, and the world's scene events are passed on to the root
 * with the matching name. One root can stand in several lists, one for each interface it
 * implements.
 */
#include "core/scene/SceneControllManager.h"

#include "core/CommonUtility.h"
#include "core/scene/SceneBase.h"
#include "core/values/Lists.h"
#include "engine/render/PictureLoader.h"
#include "engine/render/gl/Preparing.h"

namespace Lumo {
namespace {

// Gives null for an unknown name, so callers test the result and an event for a scene without a
// registered root passes quietly.
template <class T>
T* Entry(const std::map<std::string, Ref<T>>& map, const std::string& name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : found->second.Get();
}

template <class T>
void AddTo(std::map<std::string, Ref<T>>& map, const std::string& name, ISceneControllerBase& controller) {
    // A name already in the map keeps its first entry, since emplace does not overwrite.
    if (auto* entry = dynamic_cast<T*>(&controller)) map.emplace(name, entry);
}

template <class T>
void RemoveFrom(std::map<std::string, Ref<T>>& map, const std::string& name, ISceneControllerBase& controller) {
    if (dynamic_cast<T*>(&controller)) map.erase(name);
}

}  // namespace

SceneControllManager::SceneControllManager()
    : _sceneInfo{{SceneType::Logo, "Logo"},
                 {SceneType::Title, "Title"},
                 {SceneType::Main, "Main"},
                 {SceneType::Loading, "Loading"},
                 {SceneType::Contents, "Contents"}} {
    auto& scenes = World::Use<Scenes>();
    scenes.ActiveChanged.Add(this, [this](const std::string& name) {
        // The root hears that it is active before the listeners of SceneShown do. The Loading
        // scene gets the first call but does not raise the event.
        if (auto* root = Entry(_doneList, name)) root->SceneDone();
        if (name != "Loading") SceneShown.Raise(name);
    });
    scenes.Loaded.Add(this, [this](const std::string& name) {
        if (auto* root = Entry(_loadList, name)) root->SceneLoaded();
    });
    scenes.Unloaded.Add(this, [this](const std::string& name) {
        if (auto* root = Entry(_destroyList, name)) root->SceneDestroy();
    });
    // Needs _sceneInfo, which the initializer list has filled by now. With the current type set
    // first, Enter makes the previous types equal to it: a start in Title records Title in all
    // three.
    _currentSceneType = GetSceneType(scenes.ActiveName());
    Enter(_currentSceneType);
}

// Going from Main through Loading to Contents, the first call records Main as both previous types.
// The second sets _prevSceneType to Loading but leaves _prevGeneralSceneType at Main, as Loading
// is never recorded there.
void SceneControllManager::Enter(SceneType sceneType) {
    if (_currentSceneType != SceneType::Loading) _prevGeneralSceneType = _currentSceneType;
    _prevSceneType = std::exchange(_currentSceneType, sceneType);
}

void SceneControllManager::LoadScene(SceneType sceneType, bool async, LoadMode loadSceneMode) {
    if (sceneType == SceneType::None) return;
    Enter(sceneType);
    if (async) {
        CommonUtility::StartRoutine(LoadAsync(sceneType, loadSceneMode));
    } else {
        World::Use<Scenes>().Load(GetSceneName(sceneType), loadSceneMode);
    }
}

Routine SceneControllManager::LoadAsync(SceneType sceneType, LoadMode mode) {
    const auto operation = World::Use<Scenes>().LoadAsync(GetSceneName(sceneType), mode);
    if (!operation) co_return;
    // Held back at once, before the first wait, so that the scene cannot activate while pictures
    // are still on their way.
    operation->mayActivate = false;
    // The pictures sent ahead of the next scene are let finish first, so that its first frames do not stall; but
    // not while no frame is drawn, not once this many waits have passed without one arriving, and not for more waits
    // than the ceiling once the scene is ready, however steadily they arrive. So are the drawing states of the models
    // that reading the scene has brought in, such as those of what the doll wears, within the same ceiling.
    constexpr int MostWaitsForAPicture = 30, MostWaitsOnceReady = 50;
    // The Loading scene draws little, so its frames send more.
    const PictureLoader::Hurry hurry;
    int waitsForAPicture = 0, waitsOnceReady = 0;
    // Starting values for the comparisons below, which look at the change since the turn before
    // and not at totals.
    size_t rounds = PictureLoader::Rounds(), sent = PictureLoader::Sent();
    while (true) {
        const bool isDrawn = PictureLoader::Rounds() != rounds;
        // An arrival sets the count back to 0, so the limit applies to an unbroken run: 30 turns
        // without a picture are allowed, and the 31st ends the wait for pictures.
        waitsForAPicture = PictureLoader::Sent() != sent ? 0 : waitsForAPicture + 1;
        rounds = PictureLoader::Rounds();
        sent = PictureLoader::Sent();
        // A load counts as ready from 0.9 on, and from then waitsOnceReady grows by one a turn.
        // The first ready turn sees 0 and the fifty-first sees 50, which ends both waits after
        // about five seconds at 0.1 seconds a turn.
        const bool isReady = operation->progress >= 0.9f;
        const bool picturesMove = PictureLoader::Waiting() > 0 && isDrawn && waitsForAPicture <= MostWaitsForAPicture &&
                                  waitsOnceReady < MostWaitsOnceReady;
        const bool isPreparing = !Engine::Preparing::IsDone() && waitsOnceReady < MostWaitsOnceReady;
        // Once given, the permission stays: no later turn takes it back, even if new pictures
        // start to wait.
        if (isReady && !picturesMove && !isPreparing) operation->mayActivate = true;
        waitsOnceReady += isReady ? 1 : 0;
        // The scene being left shows the progress; on the way from Loading to Contents that is the
        // Loading root. It is looked up anew each turn, as it may be destroyed while this routine
        // still runs.
        if (auto* root = Entry(_progressList, GetSceneName(_prevSceneType)))
            root->NextSceneProgress(operation->mayActivate ? 1 : operation->progress);
        // Tested after the report, so that the last progress goes out before the loop ends.
        if (operation->isDone) break;
        co_await WaitSecond::Get(0.1f);
    }
}

void SceneControllManager::LoadLoadingScene(SceneType loadingSceneType, SceneType nextSceneType, bool async,
                                            LoadMode loadSceneMode) {
    if (nextSceneType == SceneType::None) return;
    // Only remembered here; this call loads just the loading scene. A next type of None has
    // already stopped both.
    _nextSceneType = nextSceneType;
    LoadScene(loadingSceneType, async, loadSceneMode);
}

bool SceneControllManager::IsGeneralScene() const {
    return _currentSceneType != SceneType::None && _currentSceneType != SceneType::Loading;
}

std::string SceneControllManager::GetSceneName(SceneType type) const {
    for (const SceneInfoAttribute& info : _sceneInfo)
        if (info.sceneType == type) return info.sceneName;
    // None has no row in the table, so it gives an empty name.
    return {};
}

SceneType SceneControllManager::GetSceneType(const std::string& sceneName) const {
    for (const SceneInfoAttribute& info : _sceneInfo)
        if (info.sceneName == sceneName) return info.sceneType;
    return SceneType::None;
}

void SceneControllManager::AddController(const std::string& sceneName, ISceneControllerBase& controllerBase) {
    AddTo(_loadList, sceneName, controllerBase);
    AddTo(_destroyList, sceneName, controllerBase);
    AddTo(_progressList, sceneName, controllerBase);
    AddTo(_doneList, sceneName, controllerBase);
}

void SceneControllManager::RemoveController(const std::string& sceneName, ISceneControllerBase& controllerBase) {
    RemoveFrom(_loadList, sceneName, controllerBase);
    RemoveFrom(_destroyList, sceneName, controllerBase);
    RemoveFrom(_progressList, sceneName, controllerBase);
    RemoveFrom(_doneList, sceneName, controllerBase);
}

bool SceneControllManager::GetLoadedDone(const std::string& sceneName) const {
    // A scene whose root has not registered yet, or has gone, counts as not loaded.
    const auto* root = Entry(_loadList, sceneName);
    return root && root->LoadedDone();
}

void SceneControllManager::AddScene(SceneBase& scene) {
    // The list holds Object pointers, and RemoveScene makes the same cast, so both compare the
    // same base of the scene.
    AddOnce(_currentSceneList, static_cast<Object*>(&scene));
}

void SceneControllManager::RemoveScene(SceneBase& scene) {
    std::erase(_currentSceneList, static_cast<Object*>(&scene));
}

int SceneControllManager::GetSceneUseCount(SceneType sceneType) const {
    return _sceneUseCount.contains(sceneType) ? _sceneUseCount.at(sceneType) : 0;
}

}  // namespace Lumo
