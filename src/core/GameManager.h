#pragma once

#include <functional>

#include "core/BaseManager.h"
#include "core/Lumo.h"
#include "engine/scene/Component.h"

namespace Lumo {

class NetworkReachabilityState;
class SceneControllManager;

/// The one application object: it starts the game up, drives the plain managers and hosts long-lived routines.
class GameManager : public Component {
public:
    /// The steps of the start-up that belong to higher floors, in the order they run. An empty one is skipped.
    struct StartUpSteps {
        std::function<void()> activateGameServices, loadOptions, loadTables, loadSaves, recordFirstRun, startAnalytics,
            recordStartTime, startNotifications;
    };
    static inline StartUpSteps StartUp;

    /// Makes and starts it when no scene has.
    static GameManager& Instance();
    static bool Exists() { return _instance; }
    ~GameManager() override;

    /// Both exist from the start-up on.
    static inline SceneControllManager* SceneCtr = nullptr;
    static inline NetworkReachabilityState* NetworkState = nullptr;

    void AddManagerInterface(BaseManager& basemanager);
    void RemoveManagerInterface(BaseManager& basemanager);
    void AddPauseResumeInterface(IPauseResumeBase& pauseresumebase);
    void RemovePauseResumeInterface(IPauseResumeBase& pauseresumebase);

    void Pause(bool tutorialPause);
    void UnPause();
    bool IsPause() const { return _isPause; }
    bool IsTutorialPause() const { return _isTutorialPause; }

    /// Scaled seconds since the start-up.
    float PlayTime() const { return _playtime; }
    /// In pixels, as measured at the start-up.
    Vec2 ScreenSize() const { return _screenSize; }
    void SetScreenSize();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnFixedStep() override;

private:
    void InitializeAll();

    static inline Ref<GameManager> _instance;
    std::vector<IPause*> _pauseList;
    std::vector<IUnPause*> _unpauseList;
    std::vector<ManagerUpdate*> _update;
    std::vector<ManagerLateUpdate*> _lateupdate;
    std::vector<ManagerFixedUpdate*> _fixedupdate;
    std::shared_ptr<NetworkReachabilityState> _networkState;
    std::shared_ptr<SceneControllManager> _sceneCtr;
    bool _isPause = false;
    bool _isTutorialPause = false;
    float _playtime = 0;
    Vec2 _screenSize;

    REFLECTED(GameManager)
};

}  // namespace Lumo
