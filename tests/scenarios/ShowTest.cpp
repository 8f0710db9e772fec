/*
 * Plays shows on the runway from the hub and back, and checks scores, fans, pauses, resting times,
 * texture uploads and leaks. Most tests enter as a regular player, start a free or listed show and
 * then tap notes or let them pass; tests of the guide use plain Enter, which leaves it on.
 * Expected fans are added up from the show tables by PerfectPoints and BaseFans plus the outfit's
 * points. The upload tests step and draw frames themselves, because drawing is what would send a
 * missing picture and hide the gap.
 */
#include <GLES3/gl3.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <fmt/format.h>

#include "avatar/MainSceneAvatarController.h"
#include "core/scene/IPopUp.h"
#include "core/scene/SceneLoader.h"
#include "core/sound/SoundManager.h"
#include "data/tables/ShowLookups.h"
#include "delivery/login/LoginManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/model/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "runway/show/RunwayGameModeUI.h"
#include "tests/scenarios/FirstStart.h"
#include "tests/scenarios/ShowScenario.h"

namespace Lumo {
namespace {

using Drive::ShowScenario;
using State = RunwayGameModeController::RunwayAvatarState;
using testing::ElementsAre;

/// Fourteen free items, of which the free show recommends three.
constexpr int DefaultOutfitPoints = 14 * 10, DebutBonus = 3 * 50;

// The best score the show's notes allow: five plain notes and one camera note make 5 * 10 + 30 =
// 80.
int PerfectPoints(int showIndex) {
    int points = 0;
    for (const auto* note :
         NoteUtility::GetNoteGroupData(ContentsListUtility::GetContentsData(showIndex)->NoteTableGroupIndex))
        points += note->NoteType == NoteTypeEnum::Camera ? 30 : 10;
    return points;
}

int BaseFans(int showIndex) {
    return ContentsListUtility::GetContentsData(showIndex)->BasicsFanReward;
}

// Throws when the music is not playing, so each use checks that too. A paused show has its music
// at pitch 0 and still playing, and is found as well.
const AudioSource& ShowMusic() {
    for (const AudioSource* source : World::Root().GetAllBelow<AudioSource>(true))
        if (source->IsPlaying() && source->Clip() == SoundManager::Instance().GetAudioClip(FXSound::InGameBGM))
            return *source;
    throw std::runtime_error("no music plays");
}

TEST_F(ShowScenario, TheWholeRoadFromTheDressRoomToTheRanking) {
    _options.game.firstScene = "Logo";
    Play(Drive::FirstStart::ToHub);
    const std::string defaultOutfit = Dump()["worn"].ToJson();
    GoTo(MainType::DressRoom);
    Play(R"(
        tap DressRoomCategoryScrollItemUI.OnClickIcon#7
        wait 0.3
        tap DressRoomPartItemUI.OnClickItem#3
        tap DressRoomUI.OnClickApplyCharacter
        wait 1)");
    const std::string outfit = Dump()["worn"].ToJson();
    // If the new item changed nothing, the comparison on the runway below would prove nothing.
    ASSERT_NE(outfit, defaultOutfit);
    GoTo(MainType::Main);
    StartFreeShow();
    EXPECT_EQ(Dump()["worn"].ToJson(), outfit);
    EXPECT_EQ(Show::Instance()->State(), State::Idle);

    // The guide stops time when a note reaches the line, and only a tap at that moment counts.
    // Each lesson therefore taps once too early, tries the pause button, and then taps the waiting
    // note for 10 points.
    for (int lesson = 1; lesson <= 3; ++lesson) {
        Node& note = NextNoteAt(200);
        TapOn(note);
        Play("tap RunwayGameModeUI.OnClickPause\nwait 3\nexpect not popup RunwayPausePop");
        ASSERT_EQ(Time::Scale(), 0) << "neither the early tap nor the pause button counts";
        EXPECT_THAT(NotesAbove(-79), ElementsAre(&note));
        TapOn(note);
        EXPECT_EQ(Show::Instance()->RunwayGameModeUI().Score(), lesson * 10);
    }

    std::vector<State> states;
    for (int frame = 0; frame < 1800 && !IsResultOpen(); ++frame) {
        // Notes a state only when it differs from the last, so the list holds the changes and not
        // one entry a frame.
        if (states.empty() || states.back() != Show::Instance()->State()) states.push_back(Show::Instance()->State());
        NotesAbove(Peak - 8).empty() ? StepFrame() : TapOn(*NotesAbove(Peak - 8).front());
    }
    EXPECT_THAT(states, ElementsAre(State::Walking, State::Photo, State::Turn, State::Walking, State::Result));
    EXPECT_NEAR(Show::Instance()->CurrentAvatar()->GetNode().Position().z, 11, 0.01);
    const int fans = Show::Instance()->ResultScore().Total();
    // The three notes of the guide are part of the perfect score.
    EXPECT_EQ(Show::Instance()->RunwayGameModeUI().Score(), PerfectPoints(1));

    // The result shows the fans with a plus sign and the ranking without it. The ranking may open
    // only after the celebration is closed.
    Play(fmt::format(R"(
        until text +{0}
        tap RunwayResultPop.OnClickClosePop
        until page Runway
        until popup GradeUpEffect
        until target GradeUpEffect.OnClickCancel
        wait 1
        tap GradeUpEffect.OnClickCancel
        wait 0.3
        expect popup RankingPop
        expect text {0})",
                     fans));
    EXPECT_EQ(User().GetGradeIndex(Gender::Female), 2);
    EXPECT_LT(User().PrevFemaleRank(), std::ssize(User().FemaleFanCountDataList)) << "a rival has been passed";

    CloseRanking();
    GoTo(MainType::Main);
    GoTo(MainType::Runway);
    // Waits long enough for a second celebration to show itself; the list of pop-ups has to stay
    // empty.
    Play("wait 6\nexpect text GRADE_NAME_02");
    EXPECT_EQ(Dump()["popups"].ToJson(), Value::List().ToJson());
}

/// Draws frames, as often as a window shows them, until `scene` is active, and stops before its first frame is
/// drawn: by then the scene has started. False when it never came.
bool DrawUntilActive(Drive::Driver& driver, const std::string& scene) {
    // Gives up after twenty seconds' worth of frames.
    for (int frame = 0; frame < 20 * Drive::RunningGame::FramesPerSecond; ++frame) {
        driver.Game().Step();
        // Checked between stepping and drawing: one more DrawFrame would send the new scene's
        // pictures and make the check that follows meaningless.
        if (World::Use<Scenes>().ActiveName() == scene) return true;
        Renderer::DrawFrame();
        // Steps alone would rush through the frames; the sleep gives background work the real time
        // it has in a window.
        std::this_thread::sleep_for(std::chrono::milliseconds(1000 / Drive::RunningGame::FramesPerSecond));
    }
    return false;
}

/// The pictures in sight outside pop-ups that drawing them would still have to send.
std::vector<std::string> UnsentPictures() {
    std::vector<std::string> unsent;
    // Images without a sprite have nothing to send.
    for (const Image* image : World::Root().GetAllBelow<Image>())
        if (image->GetSprite() && !image->GetNode().GetAbove<IPopUpBase>() && !image->GetSprite()->texture->IsSent())
            unsent.push_back(image->GetSprite()->name);
    return unsent;
}

TEST_F(ShowScenario, TheShowsPicturesAndThoseOfTheOutfitAreSentWhileTheLoadingSceneShows) {
    EnterAsRegular();
    Play("tap MainMenuScene.OnClickPlayGame");
    // The Loading scene waits for the pictures in its own time, and the show dresses the doll as it starts.
    ASSERT_TRUE(DrawUntilActive(Started(), "Contents"));
    std::vector<std::string> unsent = UnsentPictures();
    int worn = 0;
    for (const MeshRenderer* mesh : World::Root().GetAllBelow<MeshRenderer>()) {
        if (!mesh->GetMesh()) continue;
        // Counted so that an empty list of unsent pictures cannot come from a doll that wears
        // nothing.
        ++worn;
        for (const std::shared_ptr<Texture>& picture : mesh->GetMesh()->Pictures())
            if (!picture->IsSent()) unsent.push_back(fmt::format("{} on {}", picture->Width(), mesh->GetNode().Name()));
    }
    EXPECT_THAT(unsent, ElementsAre());
    EXPECT_GT(worn, 5) << "the doll wears her outfit";
}

TEST_F(ShowScenario, TheLoadingScenesPicturesAreSentWhileTheHubFadesOut) {
    EnterAsRegular();
    // A slow clock lengthens the fade, so that the workers are through with the pictures however busy the machine.
    Time::SetScale(0.25f);
    Play("tap MainMenuScene.OnClickPlayGame");
    ASSERT_TRUE(DrawUntilActive(Started(), "Loading"));
    // Back to normal before the check, which neither steps nor draws.
    Time::SetScale(1);
    EXPECT_THAT(UnsentPictures(), ElementsAre());
}

TEST_F(ShowScenario, BackInTheHubTheDollWearsPicturesSentWhileTheLoadingSceneShowed) {
    EnterAsRegular();
    StartFreeShow();
    // Leaves the show by the pause pop-up, so that no result or celebration comes between the
    // runway and the hub.
    Play("wait 3\ntap RunwayGameModeUI.OnClickPause\ntap RunwayPausePop.OnClickHoem");
    ASSERT_TRUE(DrawUntilActive(Started(), "Main"));
    // The hub dresses its doll in its first frames; stepped without drawing, they send nothing.
    std::vector<const MeshRenderer*> worn;
    // Stops as soon as more than five parts have a mesh, at the latest after thirty steps.
    for (int frame = 0; frame < 30 && worn.size() <= 5; ++frame) {
        Started().Game().Step();
        const AvatarController* doll = MainSceneAvatarController::Instance()->Avatar();
        // Collected anew after each step, as the doll and her parts may have been replaced; there
        // may also be no doll yet.
        worn.clear();
        for (const MeshRenderer* mesh :
             doll ? doll->GetNode().GetAllBelow<MeshRenderer>() : std::vector<MeshRenderer*>{})
            if (mesh->GetMesh()) worn.push_back(mesh);
    }
    EXPECT_GT(worn.size(), 5U) << "the doll wears her outfit";
    std::vector<std::string> unsent;
    for (const MeshRenderer* mesh : worn)
        for (const std::shared_ptr<Texture>& picture : mesh->GetMesh()->Pictures())
            if (!picture->IsSent()) unsent.push_back(fmt::format("{} on {}", picture->Width(), mesh->GetNode().Name()));
    EXPECT_THAT(unsent, ElementsAre());
}

TEST_F(ShowScenario, HeWalksInHisOwnOutfitAndEarnsHisOwnFans) {
    EnterAsRegular();
    Play("tap MainMenuScene.OnClickChangeGender");
    Confirm();
    Play("until event main_pop_select_gender_confirm\nwait 1");
    const Value inHub = Dump();
    StartFreeShow();
    // The doll on the runway has to match the one in the hub in gender, skin and clothes.
    for (const char* key : {"gender", "skin", "worn"}) EXPECT_EQ(Dump()[key].ToJson(), inHub[key].ToJson());
    CloseResult();
    // No note is tapped, so the fans are the show's base, the outfit's points and the bonus for
    // the three recommended items.
    EXPECT_EQ(User().MaleFanCount, BaseFans(1) + DefaultOutfitPoints + DebutBonus);
    EXPECT_EQ(User().FemaleFanCount, 0);
}

TEST_F(ShowScenario, TheHardestShowCanBePlayedPerfectlyAndItsFansAreKept) {
    EnterAsRegular();
    GoTo(MainType::Runway);
    // The two drags scroll the list to its end, where the hardest show stands.
    Play("drag 360,1000 360,200\nwait 1\ndrag 360,1000 360,200\nwait 2\ntap 360,1000\nuntil scene Contents");
    ASSERT_EQ(Show::Instance()->ContensIndex(), 8);
    TapEveryPeak();
    // No DebutBonus here, as it belongs to the free show's recommendations.
    const int fans = BaseFans(8) + PerfectPoints(8) + DefaultOutfitPoints;
    EXPECT_EQ(User().FemaleFanCount, fans);
    // The child run reads the fans from the data folder, which shows that they were stored.
    PlayAnotherRun(fmt::format("until page Main\nexpect text {}", fans));
}

TEST_F(ShowScenario, UntappedNotesEarnNothingAndAFirstGradeIsNotCelebrated) {
    EnterAsRegular();
    StartFreeShow();
    // By now the first note has gone by untapped.
    Play("wait 5.7");
    EXPECT_EQ(Show::Instance()->State(), State::Miss);
    Play("until popup RunwayResultPop");
    // An untapped note is judged too, so there are as many results as notes.
    EXPECT_EQ(Lanes().ResultList().size(), NoteUtility::GetNoteGroupData(1).size());
    EXPECT_EQ(User().FemaleFanCount, BaseFans(1) + DefaultOutfitPoints + DebutBonus);

    // The ranking has to be open after 2.8 seconds with nothing tapped away before it.
    Play("back\nuntil page Runway\nwait 2.8\nexpect popup RankingPop");
    EXPECT_EQ(User().GetGradeIndex(Gender::Female), 1);
}

TEST_F(ShowScenario, TheFansSurviveAKillDuringTheReveal) {
    // Runs in the child process of EXPECT_EXIT, so the game has not yet started in this one and
    // Enter below still can. SIGKILL leaves no chance to save on the way out: the fans have to be
    // on disk once the result is open.
    const auto playAndDie = [this] {
        EnterAsRegular();
        StartFreeShow();
        Play("until popup RunwayResultPop");
        kill(getpid(), SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    Enter();
    EXPECT_EQ(User().FemaleFanCount, BaseFans(1) + DefaultOutfitPoints + DebutBonus);
}

TEST_F(ShowScenario, ATapIsJudgedByItsDistanceFromTheLine) {
    EnterAsRegular();
    StartFreeShow();
    // The line is at 400, so these taps come about 360, 160, 60 and 12 units too early.
    const std::pair<float, Judgment> cases[] = {
        {40, Judgment::Bad}, {240, Judgment::Cool}, {340, Judgment::Great}, {388, Judgment::Perfect}};
    for (const auto& [height, expected] : cases) {
        TapOn(NextNoteAt(height));
        EXPECT_EQ(Lanes().ResultList().back().judgment, expected) << height;
    }
    Play("wait 0.6\nexpect text 42");
}

TEST_F(ShowScenario, ANoteThatWasJudgedDoesNotFreezeTheGuide) {
    Enter();
    StartFreeShow();
    // Plain Enter leaves the guide on, so this is a note the guide would stop for.
    Node& guided = NextNoteAt(100);
    Lanes().InitNoteData({.NoteIndex = 4, .NotePosition = 4, .noteType = NoteTypeEnum::Heart});
    TapOn(guided);
    Play("wait 2");
    // Time still runs, so the guide is not waiting for a note that can no longer be tapped.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ShowScenario, PauseFreezesEverythingAndHomeEarnsNothing) {
    EnterAsRegular();
    StartFreeShow();
    // Both ways of going on are tried within the same show, each after a pause of 30 seconds.
    ExpectHeldUntilItGoesOn(
        "tap RunwayGameModeUI.OnClickPause\nuntil popup RunwayPausePop", {"tap RunwayPausePop.OnClickUnPause", "back"},
        30, [] { EXPECT_EQ(ShowMusic().Pitch(), 0) << "the music waits with the notes"; },
        [] { EXPECT_EQ(ShowMusic().Pitch(), 1); });

    while (Show::Instance()->State() != State::Result) StepFrame();
    // Goes home during the result state, shortly before the result would open. Five seconds later
    // the hub must still stand, without fans and with time and its own music running.
    Play("wait 2.9\ntap RunwayGameModeUI.OnClickPause\ntap RunwayPausePop.OnClickHoem\nuntil page Main\nwait 5");
    Play("expect page Main");
    EXPECT_EQ(User().FemaleFanCount, 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(SoundManager::Instance().GlobalBGM().IsPlaying());
}

TEST_F(ShowScenario, ASceneChangeDuringTheGuideLetsTimeRunAgain) {
    Enter();
    StartFreeShow();
    Play("wait 6");
    // The guide holds the first note at the line, so the scene changes while time stands still.
    ASSERT_EQ(Time::Scale(), 0);
    SceneLoader::Instance()->SceneLoad();
    Play("until page Main\nwait 5");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ShowScenario, WithoutAChosenShowTheRunwayLeadsToTheHub) {
    _options.game.firstScene = "Contents";
    // There is no further check: Enter has to reach the hub although the game began on the runway.
    Enter();
}

TEST_F(ShowScenario, ASecondTapWhileAShowStartsDoesNothing) {
    EnterAsRegular();
    GoTo(MainType::Runway);
    // Both taps are posted without a frame between them, which two Play lines could not do. The
    // first one, at 1000, has to win.
    for (const float y : {1000.f, 750.f})
        for (const auto type : {Platform::InputEvent::Type::PointerDown, Platform::InputEvent::Type::PointerUp})
            Device().input.Post({.type = type, .position = {360, y}});
    Play("until scene Contents");
    EXPECT_EQ(Show::Instance()->ContensIndex(), 2);
    EXPECT_EQ(TimesLogged("fashionshow_Dressroom_btn_Compete"), 1);
}

TEST_F(ShowScenario, ShowsRestByTheirKindAndOfflineOnlyThoseWithoutAdvertisementsStart) {
    const auto goHome = [this] {
        Play("tap RunwayGameModeUI.OnClickPause\ntap RunwayPausePop.OnClickHoem\nuntil page Main");
    };
    // The shows with a resting time on record, in the order they were played.
    const auto resting = [] {
        std::vector<int> shows;
        for (const auto& entry : User().ContentsCoolTimeList) shows.push_back(entry.ContentsIndex);
        return shows;
    };
    _options.device.now = "2027-03-01 08:00:00";
    EnterAsRegular();
    StartFreeShow();
    goHome();
    for (const int place : {1, 2}) {
        GoTo(MainType::Runway);
        StartListedShow(place);
        goHome();
    }
    // Three shows were played but two rest: the other listed one can be played again at once.
    EXPECT_THAT(resting(), ElementsAre(1, 3));
    // After six and a half hours the free show is ready again, while show 3 still rests.
    SetNow("2027-03-01 14:30:00");
    GoTo(MainType::Runway);
    EXPECT_THAT(resting(), ElementsAre(3));

    // Twelve and a half hours after the start nothing rests any more, so what cannot be started
    // below is held back by being offline.
    SetNow("2027-03-01 20:30:00");
    GoTo(MainType::Main);
    LoginManager::Instance().ErrorMsgProcess("no route");
    GoTo(MainType::Runway);
    EXPECT_THAT(resting(), ElementsAre());
    // This tap falls on the advertisement show, which may not start.
    Play("tap 360,530\nwait 2\nexpect page Runway");
    // As that show is no target now, the second one that can be tapped is show 4.
    StartListedShow(2);
    EXPECT_EQ(Show::Instance()->ContensIndex(), 4) << "the advertisement show between them takes no tap";
}

TEST_F(ShowScenario, TwentyShowsLeaveNothingBehind) {
    const auto census = [this] {
        Play("wait 1\nshot " + (_folder / "hub.png").string() + "\nshot " + (_folder / "hub.png").string());
        size_t textures = 0;
        // Asks for each name from 1 to 4999 whether it is a texture, and adds up the yeses; names
        // beyond that would be missed.
        for (GLuint name = 1; name < 5000; ++name) textures += glIsTexture(name);
        return std::map<std::string, size_t>{{"nodes", World::Current().NodeCount()},
                                             {"routines", World::Current().RoutineCount()},
                                             {"tweens", Tweens::Count()},
                                             {"sources", World::Root().GetAllBelow<AudioSource>(true).size()},
                                             {"textures", textures}};
    };
    _options.device.size = {180, 320};
    EnterAsRegular();
    std::map<std::string, size_t> early;
    for (int show = 1; show <= 20; ++show) {
        // The same fans each time, so that the hub shows the same things.
        User().FemaleFanCount = 1300;
        const bool fromList = show % 2 == 0;
        // After a show the game is on the Runway page, where the list is; the free show starts
        // from the Main page.
        if (show > 1 && !fromList) GoTo(MainType::Main);
        fromList ? StartListedShow(1) : StartFreeShow();
        Play("wait 10\nshot " + (_folder / "show.png").string());
        CloseResult();
        CloseRanking();
        // Taken once both kinds of show have run twice, so that what is made once and kept is
        // already counted. Shows 4 and 20 both come from the list, so the two counts are made on
        // the same page.
        if (show == 4) early = census();
    }
    EXPECT_EQ(census(), early);
}

}  // namespace
}  // namespace Lumo
