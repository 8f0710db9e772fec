/*
 * Plays what a show does to the number of fans: the gauge on the Runway page, the grade popup and
 * the ranking with its rivals. Celebrate puts the old and new counts where the page looks for them
 * and then goes there, so the rise can be watched without playing a show. The ranking tests open
 * the popup and read the list of entries kept with the user.
 */
#include "data/tables/ShowLookups.h"
#include "runway/ContentsDataManager.h"
#include "runway/ranking/FanRanking.h"
#include "tests/scenarios/ShowScenario.h"
#include "ui/hub/Hub.h"

namespace Lumo {
namespace {

class FansScenario : public Drive::ShowScenario {
protected:
    /// Comes to the Runway page as after a show.
    void Celebrate(int before, int added) {
        // The user holds the new count already, while the grade is still set from the old one.
        // That has to happen before the grade is read into the hand-off below, so that it belongs
        // to the count before the show.
        User().FemaleFanCount = before + added;
        User().SetGradeIndex(Gender::Female, before);
        Saves().CharacterInfo().SetContensModeTempAvatarData(Saves().CharacterInfo().MainUserAvatar);
        ContentsDataManager& handOff = *ContentsDataManager::Instance();
        handOff.SetPrevFanCount(before);
        handOff.SetPrevGradeIndex(User().GetGradeIndex(Gender::Female));
        handOff.SetAddFanCount(added);
        handOff.SetIsAddFan(true);
        Play("tap BottomMenuContoller.OnClickSelectMenuButton(3)\nuntil event main_tap_fashionshow");
    }
    static float Gauge() {
        return World::Root().FindBelow("RunwayPage")->Find("GradeCard/Gauge/Fill")->Get<Image>()->Fill();
    }

    void OpenRanking() { Play("tap MainMenuScene.OnClickRanking\nuntil popup RankingPop\nwait 1"); }
    // Counts the rivals whose fans differ from the StartFan of their table row. A rival who has
    // grown twice still counts once.
    static int RivalsGrown() {
        int grown = 0;
        for (const FanRanking::Entry& entry : User().FemaleFanCountDataList)
            if (!entry.isMe) grown += entry.fanCount != FanRankUtility::GetFanRankDataIndex(entry.tableIndex)->StartFan;
        return grown;
    }
};

TEST_F(FansScenario, TheGaugeRisesFromTheOldCountAndRefillsForANewGrade) {
    Enter();
    Celebrate(200, 400);
    Play("wait 0.3\nexpect text 200");
    // The first grade runs from 0 to 400, so 200 fans fill half of the gauge.
    EXPECT_FLOAT_EQ(Gauge(), 0.5f);
    float highest = 0;
    for (int frame = 0; frame < 240; ++frame) {
        StepFrame();
        // Until the gauge has been full it may not drop below its start. After that it may,
        // because it begins again from empty for the new grade.
        if (highest < 1) EXPECT_GE(Gauge(), 0.5f);
        highest = std::max(highest, Gauge());
    }
    EXPECT_EQ(highest, 1);
    // 600 fans are 200 into the grade that starts at 400. A quarter full means that this grade
    // spans 800.
    EXPECT_FLOAT_EQ(Gauge(), 0.25f);
    Play("expect text 600\nexpect popup GradeUpEffect\nuntil popup RankingPop");
}

TEST_F(FansScenario, ExactlyTheFansOfAGradeLeaveItsGaugeEmpty) {
    Enter();
    Celebrate(300, 100);
    Play("until popup RankingPop");
    // 300 + 100 = 400 is the very first count of the next grade.
    EXPECT_EQ(Gauge(), 0);
}

TEST_F(FansScenario, TheTopGradeShowsAFullGaugeAndNoCount) {
    Enter();
    // 49000 + 2000 passes 50000, where the top grade starts.
    Celebrate(49000, 2000);
    Play("until popup RankingPop");
    CloseRanking();
    EXPECT_EQ(Gauge(), 1);
    Play(R"(
        expect text MAIN_GAUGE_MAX
        tap ContentsMenuScene.OnClickeOpenGrade
        until popup GradePop
        wait 0.3
        expect text 51000
        drag 360,1000 360,400
        wait 1
        expect text 50000
        back
        expect not popup GradePop)");
}

TEST_F(FansScenario, LeavingThePageDuringTheHeartsBlocksNothing) {
    Enter();
    Celebrate(0, 300);
    Play("until page Runway\nwait 0.6");
    // Moves by code while the celebration is still running. A tap hits only what a finger could,
    // so the next one fails if anything left over covers the main page.
    Hub::MoveTo(MainType::Main);
    Play("until page Main\ntap MainMenuScene.OnClickeOpenGrade\nuntil popup GradePop");
}

TEST_F(FansScenario, TheNicknameIsKeptUnlessANewOneIsTyped) {
    Enter();
    OpenRanking();
    // The second time nothing is typed before the editing ends, and the earlier name has to stay.
    Play(R"(
        tap RankingPop.OnClickPancel
        type Ada
        tap 360,170
        wait 0.2
        expect text Ada (You)
        tap RankingPop.OnClickPancel
        tap 360,170
        wait 0.2
        expect text Ada)");
    PlayAnotherRun("until page Main\ntap MainMenuScene.OnClickRanking\nuntil text Ada (You)");
}

TEST_F(FansScenario, RivalsGrowOneAtATimeAndJoinOnTheirDays) {
    _options.device.now = "2027-03-01 10:00:00";
    Enter();
    struct Visit {
        const char* now;
        size_t entries;
        int grown;
    };
    // The 21 entries are the player and 20 rivals. Twenty minutes bring no growth, an hour brings
    // one more grown rival, and so do twenty days away.
    for (const Visit& visit :
         {Visit{"2027-03-01 10:00:00", 21, 1}, Visit{"2027-03-01 10:20:00", 21, 1}, Visit{"2027-03-01 11:00:00", 21, 2},
          Visit{"2027-03-02 09:00:00", 23, 3}, Visit{"2027-03-22 09:00:00", 31, 4}}) {
        SetNow(visit.now);
        OpenRanking();
        EXPECT_EQ(User().FemaleFanCountDataList.size(), visit.entries) << visit.now;
        EXPECT_EQ(RivalsGrown(), visit.grown) << visit.now;
        // The player has the fewest fans, so the rank equals the number of entries.
        EXPECT_EQ(User().PrevFemaleRank(), visit.entries) << "the player's row is in view";
        CloseRanking();
        // As if the rivals had joined in another language.
        for (FanRanking::Entry& entry : User().FemaleFanCountDataList) entry.nickName += "?";
    }
    // The male ranking was not opened, so its list has not been filled.
    EXPECT_TRUE(User().MaleFanCountDataList.empty());
}

TEST_F(FansScenario, ThePlayerWinsATieAndARivalWithoutARowIsLeftOut) {
    Enter();
    User().FemaleFanCount = FanRankUtility::GetFanRankDataIndex(1)->StartFan;
    // The first build fills the list, so the entry without a row joins one already in use. If the
    // second build kept it, there would be 22 entries.
    FanRanking::Build(Gender::Female);
    User().FemaleFanCountDataList.push_back({.tableIndex = 999, .fanCount = 1000000});
    const FanRanking::Entries ranked = FanRanking::Build(Gender::Female);
    ASSERT_EQ(ranked.size(), 21u);
    // The rival of row 1 has as many fans as the player and comes after her, at index 20.
    EXPECT_TRUE(ranked[19].isMe);
    EXPECT_EQ(ranked[19].ranking, 20);
    OpenRanking();
}

}  // namespace
}  // namespace Lumo
