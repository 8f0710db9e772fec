#pragma once

#include <map>

#include "core/Lumo.h"
#include "core/scene/SceneType.h"
#include "engine/scene/Scenes.h"

namespace Lumo {

class SceneBase;

struct ISceneControllerBase {
    virtual ~ISceneControllerBase() = default;
};
struct ISceneControllerLoaded : virtual ISceneControllerBase {
    virtual bool LoadedDone() const = 0;
    virtual void SceneLoaded() = 0;
};
struct ISceneControllerDestroy : virtual ISceneControllerBase {
    virtual void SceneDestroy() = 0;
};
struct ISceneControllerProgress : virtual ISceneControllerBase {
    virtual void NextSceneProgress(float progress) = 0;
};
struct ISceneControllerDone : virtual ISceneControllerBase {
    virtual void SceneDone() = 0;
};

/// Loads scenes by type, knows which is current, and passes the engine's scene events on to the scene roots.
class SceneControllManager : public Object {
public:
    /// Raised with the name of each scene that becomes active, but for the Loading scene.
    static inline Event<const std::string&> SceneShown;

    SceneControllManager();

    void LoadScene(SceneType sceneType, bool async, LoadMode loadSceneMode = LoadMode::Single);
    /// Loads `loadingSceneType`, whose root goes on to `NextSceneType()`.
    void LoadLoadingScene(SceneType loadingSceneType, SceneType nextSceneType, bool async, LoadMode loadSceneMode);

    /// These change when a load starts, not when it ends.
    SceneType CurrentScene() const { return _currentSceneType; }
    SceneType PrevScene() const { return _prevSceneType; }
    SceneType PrevGeneralScene() const { return _prevGeneralSceneType; }
    SceneType NextSceneType() const { return _nextSceneType; }
    /// Neither None nor Loading.
    bool IsGeneralScene() const;

    std::string GetSceneName(SceneType type) const;
    SceneType GetSceneType(const std::string& sceneName) const;

    /// The first one registered under a name keeps its callbacks.
    void AddController(const std::string& sceneName, ISceneControllerBase& controllerBase);
    void RemoveController(const std::string& sceneName, ISceneControllerBase& controllerBase);
    bool GetLoadedDone(const std::string& sceneName) const;

    void AddScene(SceneBase& scene);
    void RemoveScene(SceneBase& scene);
    /// The first live scene root that is a `T`, or null.
    template <class T = SceneBase>
    T* GetScene() const {
        for (const auto& scene : _currentSceneList)
            if (auto* found = dynamic_cast<T*>(scene.Get())) return found;
        return nullptr;
    }
    /// Throws for an index outside the list or a root of another class.
    template <class T>
    T* GetScene(int idx) const {
        Object* scene = _currentSceneList.at(idx);
        return scene ? &dynamic_cast<T&>(*scene) : nullptr;
    }

    void UseScene(SceneType sceneType) { ++_sceneUseCount[sceneType]; }
    int GetSceneUseCount(SceneType sceneType) const;

private:
    template <class T>
    using ByName = std::map<std::string, Ref<T>>;

    void Enter(SceneType sceneType);
    Routine LoadAsync(SceneType sceneType, LoadMode mode);

    std::vector<SceneInfoAttribute> _sceneInfo;
    ByName<ISceneControllerLoaded> _loadList;
    ByName<ISceneControllerDestroy> _destroyList;
    ByName<ISceneControllerProgress> _progressList;
    ByName<ISceneControllerDone> _doneList;
    SceneType _prevGeneralSceneType = SceneType::None;
    SceneType _prevSceneType = SceneType::None;
    SceneType _currentSceneType = SceneType::None;
    SceneType _nextSceneType = SceneType::None;
    std::vector<Ref<Object>> _currentSceneList;
    std::map<SceneType, int> _sceneUseCount;
};

}  // namespace Lumo
