#pragma once

#include "core/scene/SceneBase.h"

namespace Lumo {

/// The root of the hub. Every entry runs its start-up from the beginning.
class MainScene : public SceneBase {
public:
    MainScene() : SceneBase("Main", SceneType::Main) {}

    /// The badges of the bar's tabs. They are worked out once for each entry.
    static bool CheckStoreNewMark();
    static bool CheckDressroomNewMark();
    static bool CheckMainNewMark() { return false; }
    static bool CheckContentsNewMark();
    static bool CheckPhotoStudioNewMark();

protected:
    void OnStarted() override;
    /// The sheet of saved characters shuts out the page as a pop-up does, and the back key closes it the same way. An
    /// open list of the dress room goes back to its categories. Only then does the key ask to quit.
    void EscapeInput() override;

private:
    Routine InItMinScene();
    /// Gives the gender that is played its first character, if it has none.
    Routine DefaultCharacterSetting();
    /// Each offers one catalogue's items of later days to the unlock record, and saves that.
    static void AddFirstLoginCheckDayCountParts();
    static void AddFirstLoginCheckDayCountMotion();
    static void AddFirstLoginCheckDayCountDecoration();
    static void AddFirestLoginCheckDayCountSkinColor();
    void PushProcess();
    void SetNotifycation();
    Routine CheckNewMarkProcess();

    REFLECTED(MainScene)
};

}  // namespace Lumo
