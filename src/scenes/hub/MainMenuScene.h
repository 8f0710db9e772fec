#pragma once

#include "core/Singletons.h"
#include "data/Enumerations.h"
#include "ui/hub/MenuSceneBase.h"

namespace Lumo {

class OptionPop;

/// The hub's Main page: the main avatar on its podium, and the buttons around it.
class MainMenuScene : public SceneSingleton<MainMenuScene, MenuSceneBase> {
public:
    void Initialize(Node& parent) override;

    void OnClickOpenSetting();

protected:
    void OnDisabled() override;

private:
    void InitMainMenu();
    void Clear();
    void ShowControls(bool visible);

    Ref<OptionPop> _optionPop;
    Ref<Node> _uiGroup, _subCanvas;
    /// Where the avatar's soles stand.
    Ref<Node> _avatarTransform;

    REFLECTED(MainMenuScene)
};

}  // namespace Lumo
