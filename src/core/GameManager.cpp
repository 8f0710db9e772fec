/*
 * Starts the game and then passes the engine's frame callbacks on to registered managers.
 * `OnCreated` claims the instance and runs the start-up in a fixed order. Plain managers join the
 * lists from the `BaseManager` constructor and leave in its destructor; the lists hold raw
 * pointers and own nothing. Pausing changes the time scale and notifies separate lists, which
 * listeners must join and leave themselves.
 */
#include "core/GameManager.h"

#include "core/ComponentCacher.h"
#include "core/NetworkReachabilityState.h"
#include "core/scene/SceneControllManager.h"
#include "core/sound/SoundManager.h"
#include "core/values/Lists.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "platform/Device.h"

namespace Lumo {

DESCRIBE(GameManager, Component) {}

namespace {

// By index, so that an entry added meanwhile is called too.
template <class T>
void CallEach(const std::vector<T*>& list, void (T::*operation)()) {
    for (size_t i = 0; i < list.size(); ++i) (list[i]->*operation)();
}

void Run(const std::function<void()>& step) {
    if (step) step();
}

}  // namespace

void BaseManager::Register() {
    GameManager::Instance().AddManagerInterface(*this);
}

BaseManager::~BaseManager() {
    // Without this check, a manager that dies after the game manager would create a new one just
    // to leave it.
    if (GameManager::Exists()) GameManager::Instance().RemoveManagerInterface(*this);
}

GameManager& GameManager::Instance() {
    return _instance ? *_instance : Node::Create("GameManager").Add<GameManager>();
}

GameManager::~GameManager() {
    // A duplicate has no managers of its own, so the comparison keeps it from clearing the
    // pointers of the real instance.
    if (SceneCtr == _sceneCtr.get()) SceneCtr = nullptr;
    if (NetworkState == _networkState.get()) NetworkState = nullptr;
}

void GameManager::OnCreated() {
    // A duplicate destroys its node and skips the start-up.
    if (_instance && _instance != this) return GetNode().Destroy();
    // Before the start-up, whose managers register through the instance.
    _instance = this;
    GetNode().KeepAcrossScenes();
    Tweens::SetComponentFinder(ComponentCacher::Find);
    InitializeAll();
    Platform::Device::Current().window->SetSleepAllowed(false);
    Platform::Device::Current().frameRate = 60;
}

void GameManager::InitializeAll() {
    NetworkState = (_networkState = std::make_shared<NetworkReachabilityState>()).get();
    SceneCtr = (_sceneCtr = std::make_shared<SceneControllManager>()).get();
    Run(StartUp.activateGameServices);
    // Before the options, which set its volumes as they load.
    SoundManager::Instance().Initialize();
    Run(StartUp.loadOptions);
    Run(StartUp.loadTables);
    Run(StartUp.loadSaves);
    SoundManager::Instance().LoadDefaultSound();
    Run(StartUp.recordFirstRun);
    SetScreenSize();
    Run(StartUp.startAnalytics);
    Run(StartUp.recordStartTime);
    Run(StartUp.startNotifications);
}

void GameManager::OnFrame() {
    // Scaled time, so it stands still during a pause.
    _playtime += Time::Delta();
    CallEach(_update, &ManagerUpdate::Update);
    // Music follows the time scale: at 0.5 it plays at half pitch.
    SoundManager::Instance().GlobalBGM().SetPitch(Time::Scale());
    SoundManager::Instance().GlobalInstrumentBGM().SetPitch(Time::Scale());
}

void GameManager::OnLateFrame() {
    CallEach(_lateupdate, &ManagerLateUpdate::LateUpdate);
}

void GameManager::OnFixedStep() {
    CallEach(_fixedupdate, &ManagerFixedUpdate::FixedUpdate);
}

void GameManager::AddManagerInterface(BaseManager& basemanager) {
    AddOnce(_update, basemanager._update);
    AddOnce(_lateupdate, basemanager._lateUpdate);
    AddOnce(_fixedupdate, basemanager._fixedUpdate);
}

void GameManager::RemoveManagerInterface(BaseManager& basemanager) {
    // Uses the pointers stored at construction, because in the `BaseManager` destructor the
    // derived object is already gone and a cast from it would fail.
    std::erase(_update, basemanager._update);
    std::erase(_lateupdate, basemanager._lateUpdate);
    std::erase(_fixedupdate, basemanager._fixedUpdate);
}

void GameManager::AddPauseResumeInterface(IPauseResumeBase& pauseresumebase) {
    // `IPauseResumeBase` is a virtual base, from which only a `dynamic_cast` can go down. An
    // object with both interfaces joins both lists.
    AddOnce(_pauseList, dynamic_cast<IPause*>(&pauseresumebase));
    AddOnce(_unpauseList, dynamic_cast<IUnPause*>(&pauseresumebase));
}

// Call this while the object is still whole, since the casts need its full type.
void GameManager::RemovePauseResumeInterface(IPauseResumeBase& pauseresumebase) {
    std::erase(_pauseList, dynamic_cast<IPause*>(&pauseresumebase));
    std::erase(_unpauseList, dynamic_cast<IUnPause*>(&pauseresumebase));
}

void GameManager::Pause(bool tutorialPause) {
    // A repeated call changes nothing, the tutorial flag included: `Pause(false)` then
    // `Pause(true)` stays an ordinary pause.
    if (std::exchange(_isPause, true)) return;
    Time::SetScale(0);
    _isTutorialPause = tutorialPause;
    CallEach(_pauseList, &IPause::Pause);
}

void GameManager::UnPause() {
    // Pauses do not nest, so one call ends them however often `Pause` was called. The scale
    // returns to 1, not to an earlier value.
    if (!std::exchange(_isPause, false)) return;
    _isTutorialPause = false;
    Time::SetScale(1);
    CallEach(_unpauseList, &IUnPause::UnPause);
}

void GameManager::SetScreenSize() {
    _screenSize = Screen::Size();
}

}  // namespace Lumo
