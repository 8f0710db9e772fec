/*
 * Runs the root of a scene: it registers with the scene manager at creation and withdraws at
 * destruction, and between the two keeps the lists of open pop-ups and shown panels. Each frame it
 * passes on pauses, then gives the back key to the front pop-up or, with none open, to
 * EscapeInput. The lists hold references that turn null when their object is destroyed, so the
 * code drops or skips nulls before using an entry.
 */
#include "core/scene/SceneBase.h"

#include "core/GameManager.h"
#include "core/camera/CameraManager.h"
#include "core/camera/CanvasCamera.h"
#include "core/scene/SceneLoader.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/input/Pointers.h"
#include "platform/Device.h"

namespace Lumo {

DESCRIBE(SceneBase, CommonBehaviour) {}

namespace {

template <class T>
void DropDestroyed(std::vector<Ref<T>>& stack) {
    std::erase(stack, nullptr);
}

template <class T, class Base>
void Push(std::vector<Ref<T>>& stack, Base& candidate) {
    DropDestroyed(stack);
    // A candidate that has the base but not the full interface casts to null and is ignored.
    T* entry = dynamic_cast<T*>(&candidate);
    if (entry && std::find(stack.begin(), stack.end(), entry) == stack.end()) stack.emplace(stack.begin(), entry);
}

/// Beneath the pop-ups that are drawn over it.
void PushPopUp(std::vector<Ref<IPopUp>>& stack, IPopUpBase& candidate) {
    DropDestroyed(stack);
    IPopUp* entry = dynamic_cast<IPopUp*>(&candidate);
    if (!entry || std::find(stack.begin(), stack.end(), entry) != stack.end()) return;
    // Front is top. With a message box over pop-up A, a new ordinary pop-up B gives box, B, A; a
    // second box would go before the first.
    auto place = stack.begin();
    if (!entry->IsOverPopUps()) {
        while (place != stack.end() && (*place)->IsOverPopUps()) ++place;
    }
    stack.emplace(place, entry);
}

template <class T, class Base>
void Remove(std::vector<Ref<T>>& stack, Base& candidate) {
    DropDestroyed(stack);
    // A failed cast gives null, which erases nothing, because the nulls were dropped just before.
    std::erase(stack, dynamic_cast<T*>(&candidate));
}

}  // namespace

SceneBase* SceneBase::Current() {
    return GameManager::SceneCtr ? GameManager::SceneCtr->GetScene<SceneBase>() : nullptr;
}

void SceneBase::OnCreated() {
    // A scene that is opened by itself starts the game up.
    GameManager::Instance();
    GameManager::SceneCtr->UseScene(_sceneType);
    GameManager::SceneCtr->AddController(_sceneName, *this);
    // From here on the manager can reach this root by name and as a scene, so OnDestroyed has to
    // undo both registrations.
    GameManager::SceneCtr->AddScene(*this);
}

void SceneBase::OnStarted() {
    if (Uses.subscribeToPackets) Uses.subscribeToPackets(*this);
}

void SceneBase::OnDestroyed() {
    CanvaseDataUtility::ClearCanvasData();
    if (Uses.clearMessageBox) Uses.clearMessageBox();
    _popUpList.clear();
    _appeardisappearList.clear();
    _sortingLayerAndOrderInfo.clear();
    GameManager::SceneCtr->RemoveController(_sceneName, *this);
    GameManager::SceneCtr->RemoveScene(*this);
}

void SceneBase::OnFrame() {
    using enum Platform::InputEvent::Type;
    // Pauses are handled before the back key's early returns, so they get through during loading
    // too.
    for (const Platform::InputEvent& event : Platform::Device::Current().input.Events()) {
        if (event.type == Paused || event.type == Resumed) OnApplicationPause(event.type == Paused);
    }
    if (!Pointers::BackPressed() || (Uses.isBusy && Uses.isBusy()) || SceneLoader::IsAnyLoading()) return;
    // PopUps drops destroyed entries first, so the front taken below is a live pop-up.
    if (PopUps().empty()) return EscapeInput();
    _popUpList.front()->ClosePopUp(false);
}

void SceneBase::EscapeInput() {
    AskToQuit({});
}

void SceneBase::AskToQuit(std::function<void()> stay) {
    // Without the service nothing is asked, and stay does not run.
    if (Uses.askToQuit) Uses.askToQuit(std::move(stay));
}

void SceneBase::AddPopUp(IPopUpBase& popupbase) {
    PushPopUp(_popUpList, popupbase);
}

void SceneBase::RemovePopUp(IPopUpBase& popupbase) {
    Remove(_popUpList, popupbase);
}

void SceneBase::AllClosePopUp() {
    // Walks a copy, because a pop-up may take itself off the list as it closes. Closing one may
    // also destroy another, hence the null check.
    for (const Ref<IPopUp>& popUp : std::vector(_popUpList))
        if (popUp) popUp->ClosePopUp(true);
    if (CameraManager::Instance()) CameraManager::Instance()->SetBlur(false);
}

const std::vector<Ref<IPopUp>>& SceneBase::PopUps() {
    DropDestroyed(_popUpList);
    return _popUpList;
}

void SceneBase::AddAppearDisappear(IAppearDisappearBase& appeardisappearbase) {
    Push(_appeardisappearList, appeardisappearbase);
}

void SceneBase::RemoveAppearDisappear(IAppearDisappearBase& appeardisappearbase) {
    Remove(_appeardisappearList, appeardisappearbase);
}

float SceneBase::GetMaxAppearDisappearDurationTime() const {
    float longest = 0;
    // Being const, this cannot drop destroyed panels and so skips them.
    for (const auto& panel : _appeardisappearList)
        if (panel) longest = std::max(longest, panel->DurationTime());
    return longest;
}

void SceneBase::AllDisappearAction() {
    DropDestroyed(_appeardisappearList);
    // Set before the panels are told, so that code run by DisAppear already sees IsAllDisappear as
    // true. Nothing in this class sets it back.
    _allDisappear = true;
    // A panel leaves the list while it hides.
    for (size_t i = _appeardisappearList.size(); i-- > 0;)
        if (i < _appeardisappearList.size()) _appeardisappearList[i]->DisAppear(false);
}

void SceneBase::AddSortingLayerAndOrder(const Node& obj, int sortingLayerID, int sortingOrder) {
    _sortingLayerAndOrderInfo[sortingLayerID].emplace(&obj, sortingOrder);
}

void SceneBase::RemoveSortingLayerAndOrder(const Node& obj, int sortingLayerID) {
    _sortingLayerAndOrderInfo[sortingLayerID].erase(&obj);
}

int SceneBase::GetMaxSortingOrder(int sortingLayerID) {
    int highest = 0;
    // Starting from 0, an empty layer gives 100; recorded orders of 100 and 250 give 350.
    for (const auto& entry : _sortingLayerAndOrderInfo[sortingLayerID]) highest = std::max(highest, entry.second);
    return highest + LayerOrderDistance;
}

}  // namespace Lumo
