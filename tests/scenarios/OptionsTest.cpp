/*
 * Taps its way through the hub's options pop-up and checks the stored switches, the reminders
 * asked of the device, the choice of language and the question before quitting. Open brings the
 * pop-up up by script; the outcome is then read from the settings singleton, a dump, or the
 * recorded notification calls as Pending sums them up. A test that needs an earlier run calls
 * PlayAnotherRun before Open, because that call ends the game of this process, which cannot start
 * a second time.
 */
#include "core/scene/SceneBase.h"
#include "data/TimeUtility.h"
#include "data/settings/OptionDataManager.h"
#include "data/text/LanguageUtility.h"
#include "scenes/options/OptionPop.h"
#include "tests/scenarios/HubScenario.h"

namespace {

using namespace Lumo;

class OptionsScenario : public Drive::HubScenario {
protected:
    static OptionDataManager& Settings() { return OptionDataManager::Instance(); }

    void Open() { Play("until page Main\ntap MainMenuScene.OnClickOpenSetting\nuntil popup OptionPop"); }
    /// What the device was asked to show since it was last told to forget everything.
    std::vector<Testing::Call> Pending() {
        // Replays the recorded calls in order, so a cancel drops only what came before it: add,
        // add, cancel, add leaves one.
        std::vector<Testing::Call> pending;
        for (Testing::Call& call : Device().recording.CallsTo("notification")) {
            call.details["action"] == "cancel" ? pending.clear() : pending.push_back(call);
        }
        return pending;
    }
};

TEST_F(OptionsScenario, TheSwitchesAreStoredAtOnce) {
    // The child run ends right after its last tap with the pop-up still open, so the values cannot
    // depend on closing it.
    PlayAnotherRun(R"(
        until page Main
        tap MainMenuScene.OnClickOpenSetting
        tap OptionPop.OnClickBGMSound
        tap OptionPop.OnClickFxSound
        tap OptionPop.OnClickLocalPush)");
    Open();
    // No switch has been tapped in this process yet, so these three events can only come from the
    // stored values.
    Play(R"(
        expect event main_pop_setting_btn_bgsound_off
        expect event main_pop_setting_btn_fxsound_off
        expect event main_pop_setting_btn_push_on
        tap OptionPop.OnClickFxSound
        back
        until event main_pop_setting_btn_close)");
    // Tapped once, in the child run, the music is off; the effects were tapped in both runs and
    // are on again.
    EXPECT_EQ(Settings().BGMVolume(), 0);
    EXPECT_EQ(Settings().SFXVolume(), 1);
    EXPECT_FALSE(Pending().empty()) << "the entry schedules them";
}

TEST_F(OptionsScenario, RemindersFollowTheirSwitchAndKeepToTheirHours) {
    Open();
    EXPECT_TRUE(Pending().empty());
    Play("tap OptionPop.OnClickLocalPush\nwait 1");
    // Stops here on a short list, as the loop below would pass on an empty one.
    ASSERT_GE(Pending().size(), 5u);
    for (Testing::Call& reminder : Pending()) {
        // The delay counts in seconds from now: at 19:00, 46800 seconds lead to 8:00, the earliest
        // hour allowed, while 20:00 is already too late.
        const int hour = TimeUtility::GetCurrentTime().AddSeconds(std::stod(reminder.details["delay"])).Hour();
        EXPECT_TRUE(hour >= 8 && hour < 20) << hour;
        EXPECT_THAT(reminder.details["message"], testing::Not(testing::HasSubstr("PUSH_")));
    }
    // From on, three taps mean off, on, off, with no wait between them; the second at the end lets
    // late reminders show up.
    Play("tap OptionPop.OnClickLocalPush\ntap OptionPop.OnClickLocalPush\ntap OptionPop.OnClickLocalPush\nwait 1");
    EXPECT_TRUE(Pending().empty()) << "also when they were still being scheduled";
}

TEST_F(OptionsScenario, TheFreeShowAddsItsReminderToThoseOfTheTable) {
    Open();
    Play("tap OptionPop.OnClickLocalPush\ntap OptionPop.OnClickClose\nwait 1");
    const size_t fromTable = Pending().size();
    const DateTime started = TimeUtility::GetCurrentTime();
    Saves().UserInfo().SetShowRunwayGuide(true);
    Play("tap MainMenuScene.OnClickPlayGame\nuntil scene Contents");
    const auto reminders = [this] {
        std::vector<Testing::Call> pending = Pending();
        const std::string text = LanguageUtility::GetDescription("NOTIFICATION_MESSAGE_CONTENTS_FREE");
        // The free show's reminder is told from the others by its text in the current language.
        std::erase_if(pending, [&](Testing::Call& call) { return call.details["message"] != text; });
        return pending;
    };
    EXPECT_EQ(Pending().size(), fromTable + 1);
    ASSERT_EQ(reminders().size(), 1u);
    // Six hours of 3600 seconds.
    EXPECT_EQ(reminders()[0].details["delay"], "21600");

    // Home, the hub schedules the table anew and the reminder again, still due six hours after the start.
    Play("wait 3\ntap RunwayGameModeUI.OnClickPause\ntap RunwayPausePop.OnClickHoem\nuntil page Main\nwait 1");
    EXPECT_EQ(Pending().size(), fromTable + 1);
    ASSERT_EQ(reminders().size(), 1u);
    // Counted from the start of the show: ten seconds later, 21590 remain.
    const double dueIn = (started.AddHours(6) - TimeUtility::GetCurrentTime()).TotalSeconds();
    EXPECT_NEAR(std::stod(reminders()[0].details["delay"]), dueIn, 5) << "from the start to the hub, and a second";

    // And so does the switch, which the player turns off and on again.
    Open();
    Play("tap OptionPop.OnClickLocalPush\ntap OptionPop.OnClickLocalPush\nwait 1");
    EXPECT_EQ(reminders().size(), 1u);
    Play("tap OptionPop.OnClickLocalPush\nwait 1");
    EXPECT_TRUE(Pending().empty());
}

TEST_F(OptionsScenario, OnlyYesChangesTheLanguage) {
    Open();
    Play("tap OptionPop.OnClickLanguagePop");
    for (const std::string answer : {"tap MessageBox.ClickCancelBtn", "tap MessageBox.ClickExitBtn", "back"}) {
        Play("tap OptionLanguageUIScrollItem.OnClickLanguage#1\nuntil popup MessageBox\nwait 0.3");
        // The choice already applies while the box asks, so each way of refusing has to bring
        // English back.
        EXPECT_EQ(Settings().LanguageType(), LanguageType::Korean);
        Play(answer + "\nuntil popup OptionLanguagePop\nwait 0.3");
        EXPECT_EQ(Settings().LanguageType(), LanguageType::English) << answer;
    }

    const std::string worn = Dump()["worn"].ToJson();
    // Waiting for the scene to go comes first, since the old hub would satisfy the wait for page
    // Main at once.
    Play(R"(
        tap OptionLanguageUIScrollItem.OnClickLanguage#3
        tap MessageBox.ClickConfirmBtn
        until not scene Main
        until page Main
        expect not popup OptionLanguagePop
        expect text MAIN_BUTTON_PLAY)");
    EXPECT_EQ(Settings().LanguageType(), LanguageType::Japanese);
    EXPECT_EQ(TimesLogged("main_tap_main"), 2);
    EXPECT_EQ(Dump()["worn"].ToJson(), worn);
    GoTo(MainType::Shop);
    GoTo(MainType::DressRoom);
}

TEST_F(OptionsScenario, TheLanguagePanelOffersAllButTheCurrentLanguage) {
    Open();
    Node& options = dynamic_cast<OptionPop&>(*SceneBase::Current()->PopUps().front()).GetNode();
    options.FindBelow("LanguagePanel")->SetActive(true);
    // Entry 14 exists and 15 does not: the current language is left out of the list.
    Play(R"(
        wait 0.3
        expect not target OptionPopLanguageUI.OnClickSelect#15
        tap OptionPopLanguageUI.OnClickSelect#14
        tap MessageBox.ClickConfirmBtn
        until not scene Main
        until page Main)");
    EXPECT_EQ(Settings().LanguageType(), LanguageType::Vietnamese);
}

TEST_F(OptionsScenario, QuittingAsksFirst) {
    Open();
    Play("tap OptionPop.OnClickLogout\nuntil text OPTION_LOG_OUT\ntap MessageBox.ClickCancelBtn\nwait 0.3");
    EXPECT_FALSE(Device().IsQuitting());
    Play("tap OptionPop.OnClickLogout");
    // Try accepts an answer that is not ok, where Play would throw as the game quits.
    Try("tap MessageBox.ClickConfirmBtn");
    EXPECT_TRUE(Device().IsQuitting());
}

}  // namespace
