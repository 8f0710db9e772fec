#pragma once

#include "core/scene/SceneBase.h"

namespace Engine {
class Image;
}

namespace Lumo {

/// The first scene: the maker's logo fades in and out.
class LogoScene : public SceneBase {
public:
    LogoScene() : SceneBase("Logo", SceneType::Logo) {}

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    Routine StartLogoScene();
    /// While the logo shows, the pictures of the scene after it are sent ahead; else its first frame would decode
    /// them, and the screen would stand empty meanwhile.
    void SendNextSceneAhead();
    Routine FadeLogo(float alpha);

    Ref<Image> _tarnwicklogoImage;
    /// A second logo, which stays hidden.
    Ref<Image> _quenbylogoImage;
    /// The seconds of each fade, and those between them.
    float _logoAlphaAniTime = 1;
    float _logoDelayTime = 1;

    REFLECTED(LogoScene)
};

}  // namespace Lumo
