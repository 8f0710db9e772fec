#pragma once

#include "core/CommonBehaviour.h"
#include "core/scene/IPopUp.h"
#include "core/scene/SceneControllManager.h"
#include "core/values/MultiKeyDictionary.h"

namespace Lumo {

/// The root of a scene: its pop-up stack, its back key, its shown panels and its sorting orders.
/// A subclass calls the base's creation and start steps first, and its destruction step last.
class SceneBase : public CommonBehaviour,
                  public ISceneControllerLoaded,
                  public ISceneControllerDestroy,
                  public ISceneControllerProgress,
                  public ISceneControllerDone {
public:
    /// What higher floors do for every scene. An empty one is skipped.
    struct Services {
        /// A loading block or a fade is up, so the back key is ignored.
        std::function<bool()> isBusy;
        /// Asks whether to quit; `stay`, which may be empty, runs when the player stays.
        std::function<void(std::function<void()> stay)> askToQuit;
        std::function<void()> clearMessageBox;
        std::function<void(SceneBase&)> subscribeToPackets;
    };
    static inline Services Uses;
    /// The gap in sorting order between two things lifted onto one layer.
    static constexpr int LayerOrderDistance = 100;

    /// The root of the scene that is shown, or null.
    static SceneBase* Current();

    SceneBase(std::string sceneName, SceneType sceneType) : _sceneName(std::move(sceneName)), _sceneType(sceneType) {}

    /// One that is on the stack already keeps its place.
    void AddPopUp(IPopUpBase& popupbase);
    void RemovePopUp(IPopUpBase& popupbase);
    void AllClosePopUp();
    /// The top one first.
    const std::vector<Ref<IPopUp>>& PopUps();

    void AddAppearDisappear(IAppearDisappearBase& appeardisappearbase);
    void RemoveAppearDisappear(IAppearDisappearBase& appeardisappearbase);
    float GetMaxAppearDisappearDurationTime() const;
    virtual void AllDisappearAction();
    bool IsAllDisappear() const { return _allDisappear; }

    /// The first order recorded for an object stays.
    void AddSortingLayerAndOrder(const Node& obj, int sortingLayerID, int sortingOrder);
    void RemoveSortingLayerAndOrder(const Node& obj, int sortingLayerID);
    /// An order that lies above all recorded in the layer.
    int GetMaxSortingOrder(int sortingLayerID);

    bool LoadedDone() const override { return true; }
    void SceneLoaded() override {}
    void SceneDestroy() override {}
    void NextSceneProgress(float) override {}
    void SceneDone() override { _sceneDone = true; }
    virtual void PacketCallback(uint16_t /*major*/, uint16_t /*minor*/, int16_t /*result*/,
                                const std::string& /*errorMsg*/) {}
    virtual void NetworkDisconnectCallback() {}

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;
    virtual void OnApplicationPause(bool /*pause*/) {}
    /// The back key with no pop-up open.
    virtual void EscapeInput();
    /// The quit question; `stay` runs when the player cancels it.
    static void AskToQuit(std::function<void()> stay);

private:
    std::string _sceneName;
    SceneType _sceneType;
    std::vector<Ref<IPopUp>> _popUpList;
    std::vector<Ref<IAppearDisappearObject>> _appeardisappearList;
    MultiKeyDictionary<int, const Node*, int> _sortingLayerAndOrderInfo;
    bool _allDisappear = false;
    bool _sceneDone = false;

    REFLECTED(SceneBase)
};

}  // namespace Lumo
