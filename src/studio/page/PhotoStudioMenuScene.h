#pragma once

#include <vector>

#include "core/Singletons.h"
#include "engine/reflect/Enum.h"
#include "ui/hub/MenuSceneBase.h"

namespace Engine {
class Toggle;
}

namespace Lumo {

class PhotoStudioCaptureUI;
struct LocalCharacter;

/// The tabs of the item menu: characters, backgrounds, motions, stickers and speech bubbles.
enum class PhotoStudioMenuType { AVATAR, BG, MT, UI, SPEECH };
DESCRIBE_ENUM(PhotoStudioMenuType, AVATAR, BG, MT, UI, SPEECH)

/// The hub's photo studio. Its item menu is open while the player chooses, and folded while they arrange the stage.
class PhotoStudioMenuScene : public SceneSingleton<PhotoStudioMenuScene, MenuSceneBase> {
public:
    void Initialize(Node& parent) override;
    /// Empties the stage and gives the hub its look back.
    void Clear();

    /// Where the posed avatar stands.
    Node* AvatarTransform() const { return _avatarTransform; }
    /// Dresses the studio's rig as `character`, and lets it stand still on `stand`.
    void Pose(const LocalCharacter& character, bool isDefaultParts, Node* stand, bool isAlwaysChangeAvatar);

    /// True while the item menu is open.
    bool BottomMenuState() const { return _bottomMenuState; }
    void SetBottomMenuState(bool isOpen) { _bottomMenuState = isOpen; }
    /// Gets the item menu out of the way of a finger on the stage.
    void FoldMenu();
    /// Shows the item menu on its current tab, or hides it. `BottomMenuState` stays.
    void EnableButtomScrollMenu(bool enable);
    void EnableBottomUI(bool enable);
    void SetPhotoStudioMenuType(PhotoStudioMenuType type) { _photoStudioMenuType = type; }
    void LoadCurrentList() const;
    /// Hides every list.
    void OffScrollController();
    /// Locks or unlocks the tabs.
    void SetToggles(bool enable);

    void OnClickBackMain();
    void OnClickReset();
    void OnClickSave();
    void OnClickPhotoMenu();
    void OnClickToggleMenuEnable();
    void OnClickToggleMenuCloseUI() { EnableBottomUI(true); }

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    Routine InitMenu();
    void ShowStudio(bool show);
    void ClearStage();
    void ListenToAvatar();

    Ref<Node> _subCanvasObj;
    Ref<Node> _avatarTransform;
    Ref<Node> _photoStudioTopLayerGroupObj, _photoStudioButtomScrollMenuGroupObj;
    Ref<Node> _photoStudioAvatarObj;
    Ref<PhotoStudioCaptureUI> _photoStudioCaptureUI;
    /// Shown while the item menu is folded.
    Ref<Node> _bottomUI;
    std::vector<Ref<Node>> _scrollControllObjs;
    std::vector<Ref<Toggle>> _toggles;
    PhotoStudioMenuType _photoStudioMenuType = PhotoStudioMenuType::AVATAR;
    bool _bottomMenuState = false;
    /// The studio has taken over the hub's background and stopped its pattern.
    bool _holdsStage = false;

    REFLECTED(PhotoStudioMenuScene)
};

}  // namespace Lumo
