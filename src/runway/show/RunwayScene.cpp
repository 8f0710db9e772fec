/*
 * Runs a show from its opening to the return to the hub. A routine prepares the avatar and the
 * show data, fades in, starts the music and hands over to the game mode. Each frame ties the
 * music's pitch to the time scale, which the quit question sets to 0. That scale is global, so
 * both leaving and teardown put it back to 1.
 */
#include "runway/show/RunwayScene.h"

#include "core/Waits.h"
#include "core/scene/SceneLoader.h"
#include "data/settings/OptionDataManager.h"
#include "delivery/bundles/TitleMusic.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "runway/show/RunwayGameModeController.h"
#include "ui/messages/FadeInOut.h"

namespace Lumo {
namespace {

void LoadMain() {
    SceneLoader& loader = *SceneLoader::Instance();
    loader.LoadsceneType = SceneType::Main;
    loader.UseLoadScene = true;
    loader.SceneLoad();
}

}  // namespace

DESCRIBE(RunwayScene, SceneBase) {}

void RunwayScene::OnStarted() {
    SceneBase::OnStarted();
    StartRoutine(InitContentScene());
}

void RunwayScene::OnFrame() {
    SceneBase::OnFrame();
    if (InGameBgm) InGameBgm->Value()->SetPitch(Time::Scale());
}

void RunwayScene::EscapeInput() {
    const float scale = Time::Scale();
    // The old scale is read before time stops, so a show that ran at 1 goes on at 1.
    Time::SetScale(0);
    AskToQuit([scale] { Time::SetScale(scale); });
}

Routine RunwayScene::InitContentScene() {
    RunwayGameModeController& show = *RunwayGameModeController::Instance();
    // Without an avatar the routine ends here, before any fade or music, and the hub is loaded
    // instead.
    if (!show.CreateAvatar()) {
        LoadMain();
        co_return;
    }
    show.SetInGameData();
    FadeInOut::Instance()->FadeIn();
    co_await WaitSecond::Get(FadeInOut::Instance()->FadeDurationTime());
    PlayShowMusic();
    co_await show.InitGameMode();
}

void RunwayScene::PlayShowMusic() {
    SoundManager::Instance().GlobalBGM().Stop();
    const OptionDataManager& options = OptionDataManager::Instance();
    InGameBgm = SoundManager::Instance().TakePlay(FXSound::InGameBGM, options.SFXVolume(), 1, 0, true);
    InGameBgm->Value()->SetVolume(options.BGMVolume());
}

void RunwayScene::ReturnToMain() {
    auto* scene = dynamic_cast<RunwayScene*>(Current());
    // The cast gives null when another scene is current. The exchange lets just the first request
    // through, so the fade and the load start once.
    if (!scene || std::exchange(scene->_isLeaving, true)) return;
    Time::SetScale(1);
    scene->StartRoutine(Leave());
}

Routine RunwayScene::Leave() {
    FadeInOut::Instance()->FadeOut();
    co_await WaitSecond::Get(FadeInOut::Instance()->FadeDurationTime());
    LoadMain();
}

void RunwayScene::OnDestroyed() {
    Time::SetScale(1);
    // Emptying the handle first keeps a released sound out of reach. It is still empty if the show
    // never got to its music.
    if (InGameBgm) std::exchange(InGameBgm, nullptr)->Release();
    if (!World::IsEnding()) RestoreMainMusic();
    SceneBase::OnDestroyed();
}

void RunwayScene::RestoreMainMusic() {
    SoundManager::Instance().GlobalBGM().SetVolume(OptionDataManager::Instance().BGMVolume());
    PlayTitleMusic();
}

}  // namespace Lumo
