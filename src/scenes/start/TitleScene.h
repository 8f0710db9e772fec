#pragma once

#include "core/scene/SceneBase.h"

namespace Lumo {

class AppearDisappearMoveObject;
class AppRecommendIcon;
class PermissionPop;

/// Gets the storage permission, starts the music and the login, and then offers the start button.
class TitleScene : public SceneBase {
public:
    TitleScene() : SceneBase("Title", SceneType::Title) {}

    void OnClickStart();
    void OnClickWeb();
    void OnClickRecommendApp();

protected:
    void OnCreated() override;
    /// The subscriptions to the login that this makes end with the scene.
    void OnStarted() override;

private:
    Routine StartTitleScene();
    /// Ends only once the permission is granted.
    Routine CheckAndroidPermission();
    /// Shows a text in the permission pop-up until it is closed. Either button runs `answer`.
    Routine Explain(std::string textKey, std::function<void()> answer, bool exitButton);

    /// Holds input over the sign-in until the sequence ends, unless the start button already shows.
    void StartLoadingBlock();
    void EndLoginBlock() { _isLoadingCompleted = true; }

    std::vector<Ref<AppearDisappearMoveObject>> _appearDisappearObject;
    Ref<Node> _startUIGroup;
    Ref<AppRecommendIcon> _appRecommend;
    /// Scene data may set these; the icon does not use them.
    float _appIconMinScale = 1, _appIconMaxScale = 1, _appIconScaleAnimationTime = 0;
    Ref<PermissionPop> _permissionPop;
    bool _isLoadingCompleted = false;

    REFLECTED(TitleScene)
};

}  // namespace Lumo
