/*
 * Takes the player from the hub to the runway. ContentsStart() checks that a show is chosen and
 * none is starting, records the state that the show will change, and starts InitGame() on the
 * scene loader. InitGame() marks the loader, fades out and loads the scene. That mark is what
 * IsUnderWay() reads.
 */
#include "runway/ShowStart.h"

#include "avatar/MainSceneAvatarController.h"
#include "core/Waits.h"
#include "core/scene/SceneLoader.h"
#include "data/TimeUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "delivery/analytics/AnalyticsEventLog.h"
#include "runway/ContentsDataManager.h"
#include "ui/messages/FadeInOut.h"

namespace Lumo {

bool ShowStart::IsUnderWay() {
    // Without a loader no show can be under way.
    return SceneLoader::Instance() && SceneLoader::Instance()->LoadsceneType == SceneType::Contents;
}

void ShowStart::ContentsStart(From from) {
    ContentsDataManager& handOff = *ContentsDataManager::Instance();
    if (IsUnderWay() || !handOff.ContentsInGameData()) return;
    AnalyticsEventLog::LogEvent(from == From::PlayButton ? AnalyticsEvent::main_btn_play
                                                         : AnalyticsEvent::fashionshow_Dressroom_btn_Compete);

    OffLineDataManager& saves = OffLineDataManager::Instance();
    saves.CharacterInfo().SetContensModeTempAvatarData(saves.CharacterInfo().MainUserAvatar);
    saves.SaveCharacterInfoData();
    saves.UserInfo().AddContentsCoolTime(handOff.ContentsInGameData()->ContentsIndex, TimeUtility::GetCurrentTime());

    const Gender gender = handOff.ContentsInGameData()->Gender;
    // Clears the last show's result and notes grade and fans now, before the new show can change
    // them.
    handOff.SetIsAddFan(false);
    handOff.SetAddFanCount(0);
    handOff.SetPrevGradeIndex(saves.UserInfo().GetGradeIndex(gender));
    handOff.SetPrevFanCount(saves.UserInfo().GetFanCount(gender));

    // On the loader, because the pager may still hide the page that was tapped.
    SceneLoader::Instance()->StartRoutine(InitGame(from));
}

Routine ShowStart::InitGame(From from) {
    if (from == From::PlayButton) AnalyticsEventLog::LogEvent(AnalyticsEvent::fashionshow_list_free);
    SceneLoader& loader = *SceneLoader::Instance();
    // Set before the fade, so that IsUnderWay() already holds while the hub is still visible.
    loader.LoadsceneType = SceneType::Contents;
    loader.UseLoadScene = true;

    FadeInOut::Instance()->FadeOut();
    // Waits out the fade, so neither the release of the character nor the load begins before it
    // ends.
    co_await WaitSecond::Get(FadeInOut::Instance()->FadeDurationTime());
    if (from == From::PlayButton) MainSceneAvatarController::Instance()->ReleaseCharacterObject();
    loader.SceneLoad();
}

}  // namespace Lumo
