#include "scenes/start/LoadingScene.h"

#include "core/GameManager.h"
#include "core/Waits.h"
#include "engine/reflect/Describe.h"
#include "engine/render/gl/Preparing.h"
#include "engine/scene/Time.h"
#include "engine/widgets/graphics/Image.h"
#include "ui/effects/TweenAnimationUtility.h"
#include "ui/messages/FadeInOut.h"

namespace Lumo {

namespace {
/// In seconds.
constexpr float MostPreparingWait = 12;
}  // namespace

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
    // What the next scene draws is prepared by now, unless the player came through the first screens faster than the
    // first start could prepare them; then the spinner turns until they are, or for a few seconds at most.
    for (float waited = 0; !Engine::Preparing::IsDone() && waited < MostPreparingWait;
         waited += Engine::Time::RealDelta()) {
        co_await Wait::NextFrame();
    }
    co_await Wait::NextFrame();
    SceneControllManager& scenes = *GameManager::SceneCtr;
    scenes.LoadScene(scenes.NextSceneType(), true, LoadMode::Single);
}

}  // namespace Lumo
