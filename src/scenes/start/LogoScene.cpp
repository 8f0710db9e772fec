/*
 * Plays the opening logo as one routine and then asks SceneLoader for the next scene. Both logos
 * start disabled and transparent, and only the first is ever enabled here.
 */
#include "scenes/start/LogoScene.h"

#include "core/GameManager.h"
#include "core/Waits.h"
#include "core/scene/SceneControllManager.h"
#include "core/scene/SceneLoader.h"
#include "core/scene/ScenePictures.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/Image.h"
#include "ui/messages/FadeInOut.h"

namespace Lumo {

DESCRIBE(LogoScene, SceneBase) {
    MEMBERS(_tarnwicklogoImage, _quenbylogoImage, _logoAlphaAniTime, _logoDelayTime);
}

void LogoScene::OnCreated() {
    SceneBase::OnCreated();
    for (Image* logo : {_tarnwicklogoImage, _quenbylogoImage}) {
        logo->SetEnabled(false);
        // Alpha starts at 0 so that the first fade has something to rise from; enabling a logo
        // already opaque would make it pop in.
        logo->SetColor({1, 1, 1, 0});
    }
}

void LogoScene::OnStarted() {
    SceneBase::OnStarted();
    StartRoutine(StartLogoScene());
}

Routine LogoScene::StartLogoScene() {
    // Done before the first wait, so that the fades and the pause give the pictures time to be
    // prepared.
    SendNextSceneAhead();
    FadeInOut::Instance()->FadeIn();
    co_await WaitSecond::Get(FadeInOut::Instance()->FadeDurationTime());
    _tarnwicklogoImage->SetEnabled(true);
    co_await FadeLogo(1);
    // With the default times the logo takes 1 + 1 + 1 = 3 seconds after the screen has faded in.
    co_await WaitSecond::Get(_logoDelayTime);
    co_await FadeLogo(0);
    SceneLoader::Instance()->SceneLoad();
}

void LogoScene::SendNextSceneAhead() {
    const std::string next = GameManager::SceneCtr->GetSceneName(SceneLoader::Instance()->LoadsceneType);
    // A scene whose nodes cannot be had is skipped; the logo plays on regardless.
    if (const auto nodes = Scenes::Nodes(next)) ScenePictures::SendAhead(*nodes);
}

Routine LogoScene::FadeLogo(float alpha) {
    Tweens::Alpha(_tarnwicklogoImage->GetNode(), alpha, _logoAlphaAniTime);
    // The tween runs by itself, so the routine waits for the same length of time before its caller
    // goes on.
    co_await WaitSecond::Get(_logoAlphaAniTime);
}

}  // namespace Lumo
