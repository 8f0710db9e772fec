#pragma once

#include <string>
#include <vector>

#include "core/scene/SceneBase.h"

namespace Engine {
class Template;
}

namespace Lumo {

/// The root of the hub. Every entry runs its start-up from the beginning.
class MainScene : public SceneBase {
public:
    MainScene() : SceneBase("Main", SceneType::Main) {}

    /// What an entry shows first, so that its pictures can be sent ahead of it.
    struct FirstScreen {
        /// The names of the nodes of the pages that it does not show.
        std::vector<std::string> laterPages;
        /// What the doll wears.
        std::vector<int> outfit;
    };
    /// The first screen of an entry made now from the hub's nodes: the Main page, and the show list after a show
    /// that won fans; the doll in her look, or else in her figure's defaults.
    static FirstScreen FirstScreenOf(const Template& hub);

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
    /// After a show that won fans the hub goes on to the show list at once.
    static bool GoesOnToTheShows();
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
