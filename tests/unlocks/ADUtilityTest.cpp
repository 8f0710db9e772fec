/*
 * Requests advertisements from a simulated device and checks which callbacks follow and what the
 * device was told. A test sets the answer the device will give, makes a request and lets the game
 * run, while the callbacks write into one list. Since the whole list is compared, an extra
 * callback fails a test just as a lacking one does.
 */
#include "unlocks/ads/ADUtility.h"

#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "data/saves/OffLineDataManager.h"
#include "tests/support/TestGame.h"

namespace Lumo {
namespace {

using AdAnswer = Testing::Recording::AdAnswer;
using testing::ElementsAre;

class Advertisements : public testing::Test {
protected:
    // Members are constructed before this body runs, so the game already exists when the manager
    // is first asked for.
    Advertisements() { GameManager::Instance(); }

    std::function<void()> Note(const std::string& what) {
        return [this, what] { heard.push_back(what); };
    }
    ADUtility::ErrorCallback NoteError() {
        return [this](const std::string& message) { heard.push_back(message); };
    }
    void WatchRewarded() {
        ADUtility::ShowRewardAD([this](bool earned) { heard.emplace_back(earned ? "earned" : "refused"); },
                                NoteError());
    }
    std::map<std::string, std::string> LoadAtAge(int age) {
        OffLineDataManager::Instance().UserInfo().SetUserAge(age);
        WatchRewarded();
        // Returns the details of the latest call, which is the request just made.
        return game.device.recording.CallsTo("ad").back().details;
    }

    Testing::TestGame game{{.graphics = false}, {.firstScene = ""}};
    std::vector<std::string> heard;
};

TEST_F(Advertisements, EachRequestEndsInExactlyOneCallback) {
    for (AdAnswer answer : {AdAnswer::Reward, AdAnswer::Close, AdAnswer::Fail}) {
        game.device.recording.ad = answer;
        WatchRewarded();
        game.Wait(1);
    }
    EXPECT_THAT(heard, ElementsAre("earned", "refused", "No fill"));
}

TEST_F(Advertisements, ANewRequestReplacesOneThatRunsAndMayComeFromACallback) {
    // This request is replaced before the game has run, so neither of its callbacks may be heard.
    ADUtility::ShowInterstitialAD(Note("replaced"), NoteError());
    ADUtility::ShowInterstitialAD([this] { WatchRewarded(); }, NoteError());
    game.Wait(2);
    EXPECT_THAT(heard, ElementsAre("earned"));
}

TEST_F(Advertisements, ABannerReportsItsLoadAndKeepsTheWantedVisibility) {
    ADUtility::BannerRequestState([this](bool loaded) { heard.emplace_back(loaded ? "loaded" : "not loaded"); });
    ADUtility::ShowBanner(Note("complete"), NoteError());
    game.Wait(1);
    // The banner has loaded, but the last thing the device is told is to hide it.
    EXPECT_EQ(game.device.recording.CallsTo("ad").back().details["action"], "hide");
    game.device.recording.ad = AdAnswer::Fail;
    ADUtility::ShowBanner(Note("complete"), NoteError());
    game.Wait(1);
    // The state callback is set once and hears of both loads, each time before the callback of the
    // request itself.
    EXPECT_THAT(heard, ElementsAre("loaded", "complete", "not loaded", "No fill"));
    EXPECT_EQ(ADUtility::AdBannerState(), ADUtility::AdState::Done);
}

TEST_F(Advertisements, AreDirectedAtChildrenForTheWholeRunOfAPlayerOfEighteen) {
    EXPECT_EQ(LoadAtAge(18)["tag_for_under_age_of_consent"], "true");
    // The first request settles this for the whole run, so a later age of 30 changes nothing. That
    // is why the age of nineteen needs a test with a game of its own.
    EXPECT_EQ(LoadAtAge(30)["childDirected"], "true");
}

TEST_F(Advertisements, AreNotDirectedAtChildrenForAPlayerOfNineteen) {
    auto request = LoadAtAge(19);
    EXPECT_EQ(request["childDirected"], "false");
    // The key is left out altogether and not sent as false.
    EXPECT_FALSE(request.contains("tag_for_under_age_of_consent"));
}

}  // namespace
}  // namespace Lumo
