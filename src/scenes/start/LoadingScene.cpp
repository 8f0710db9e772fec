#include "scenes/start/LoadingScene.h"

#include "core/GameManager.h"
#include "core/Waits.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/graphics/Image.h"
#include "ui/effects/TweenAnimationUtility.h"
#include "ui/messages/FadeInOut.h"

namespace Lumo {

DESCRIBE(LoadingScene, SceneBase) {
    MEMBERS(_bgImage, _loadingImage);
}

void LoadingScene::OnStarted() {
    SceneBase::OnStarted();
    roateTween = TweenAnimationUtility::Spin(_loadingImage->GetNode(), 1);
    StartRoutine(LoadingProcess());
}

void LoadingScene::OnDestroyed() {
    Tweens::Clear(roateTween);
    SceneBase::OnDestroyed();
}

Routine LoadingScene::LoadingProcess() {
    co_await Wait::NextFrame();
    FadeInOut::Instance()->FadeIn();
    co_await WaitSecond::Get(FadeInOut::Instance()->FadeDurationTime());
    co_await Wait::NextFrame();
    SceneControllManager& scenes = *GameManager::SceneCtr;
    scenes.LoadScene(scenes.NextSceneType(), true, LoadMode::Single);
}

}  // namespace Lumo
