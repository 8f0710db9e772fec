/*
 * Runs the game's login sequence against a local HTTPS server and checks which files were asked
 * for, what the cache then holds and whether the game ends up offline. Each launch is a process of
 * its own, so only the data folder and the server carry anything from one launch to the next.
 * Tests change `bundles`, `settings` or a server fault between launches; a change to `bundles`
 * reaches the server only through Publish. Within a launch, a Title stands in for the title scene,
 * answers the download question and steps the frames until the login is over.
 */
#include "core/scene/SceneBase.h"
#include "data/saves/OffLineDataManager.h"
#include "data/settings/OptionDataManager.h"
#include "data/tables/CSVDataManager.h"
#include "delivery/analytics/AnalyticsEventLog.h"
#include "delivery/bundles/AssetBundleManager.h"
#include "delivery/bundles/ResourceLoad.h"
#include "delivery/login/LoginManager.h"
#include "delivery/network/NetworkUtility.h"
#include "delivery/views/AssetBundlePop.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneCompiler.h"
#include "engine/widgets/graphics/Text.h"
#include "platform/Files.h"
#include "tests/delivery/DeliveryTest.h"

namespace Lumo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::TestGame;

// In the order in which the fixture publishes them and the game downloads them. The tests compare
// requests in this order, and one of them takes the tail of the list.
const std::vector<std::string> AllBundles{"sound", "parts/my hats", "csvdata"};

LoginManager& Manager() {
    return LoginManager::Instance();
}

LocalUserInfoData& User() {
    return OffLineDataManager::Instance().UserInfo();
}

/// The least of a title scene: a scene root and the download question.
class Title {
public:
    // Confirm clicks the button of the question, Back posts the back key, and Leave destroys the
    // scene while the question is still open.
    enum class Answer { Confirm, Back, Leave };

    // Builds the scene from text. The question's label lies below a window that starts inactive,
    // and it is looked up once here, for Reply to read later.
    explicit Title(TestGame& game) : _game(game) {
        Node& root = Template(SceneCompiler().CompileText(R"(
            - name: Title
              rect: fill
              Canvas: {}
              AssetBundlePop: {uiGroup: Window, descriptionText: Question}
              children:
                - {name: Dimmer, rect: fill, Image: {}}
                - {name: Window, active: false, rect: fill, children: [{name: Question, rect: fill, Text: {}}]}
        )",
                                                          "Title"))
                         .Instantiate();
        _scene = &root.Add<Scene>();
        _text = root.GetBelow<Text>(true);
        // Without handlers the login opens no consent, age or update window of its own. A test
        // that wants one must set it after constructing the Title, or it is cleared here.
        Manager().PopUps = {};
    }

    /// Runs the sequence to its end. A frame is `frameSeconds` long, to get through the time-outs.
    void LogIn(Answer answer = Answer::Confirm, double frameSeconds = 1.0 / 60) {
        // The end of the sequence and the permission to start the game are two separate states, so
        // both are checked. The first can come later than the second, as after an error.
        Manager().StartLogin(0);
        EXPECT_TRUE(Until([] { return Manager().IsLoginProcessSuccess(); }, answer, frameSeconds));
        EXPECT_TRUE(Manager().ValidGameStart());
    }

    /// Steps frames of `frameSeconds`, answering every question, until `holds`; false after `seconds` of game time.
    bool Until(const std::function<bool()>& holds, Answer answer, double frameSeconds, double seconds = 60) {
        return _game.Until(
            [&] {
                // The step of the game brings 1/60 s itself, so only the difference is added:
                // nothing at the default length, about 0.083 s for frames of 0.1 s.
                _game.device.Time().Advance(frameSeconds - 1.0 / 60);
                // The scene may be gone after an answer of Leave, so the reference is tested
                // before its pop-ups are. The reply comes before `holds`, which therefore sees the
                // state after the answer.
                if (_scene && !_scene->PopUps().empty()) Reply(answer);
                return holds();
            },
            seconds);
    }

    void Leave() { _scene->GetNode().Destroy(); }

    // The text of each question answered, in order. An empty list means that the player was not
    // asked at all.
    std::vector<std::string> questions;

private:
    struct Scene : SceneBase {
        Scene() : SceneBase("Title", SceneType::Title) {}
    };

    void Reply(Answer answer) {
        // The text is read before the answer is given, as Leave destroys the label along with the
        // scene.
        questions.push_back(_text->GetText());
        if (answer == Answer::Confirm) AssetBundlePop::Instance()->OnClickConfirm();
        if (answer == Answer::Back) _game.device.input.Post({.type = Platform::InputEvent::Type::Back});
        if (answer == Answer::Leave) Leave();
    }

    TestGame& _game;
    Ref<Scene> _scene;
    Ref<Text> _text;
};

struct LoginTest : DeliveryTest {
    /// A launch whose player accepts the download.
    void LogIn(bool expectOffline = false, double frameSeconds = 1.0 / 60) const {
        Launch([&](TestGame& game) {
            Title(game).LogIn(Title::Answer::Confirm, frameSeconds);
            EXPECT_EQ(Manager().IsOfflineMode(), expectOffline);
        });
    }

    /// The bundles among the requests since the last call.
    std::vector<std::string> TakeBundleRequests() const {
        // The three lists are dropped from the requests and the order of the rest is kept, so the
        // result can be compared with the order of download.
        std::vector<std::string> files = TakeRequests();
        for (const char* list : {"PreferenceData.csv", "Android", "bundlefileInfo.data"}) std::erase(files, list);
        return files;
    }
};

// The three bundles take 512 bytes each, 1536 in all, which the question shows as 1.5 KB.
TEST_F(LoginTest, TheFirstRunAsksAndDownloadsAndTheSecondDoesNeither) {
    Launch([](TestGame& game) {
        Title title(game);
        // Logged before the login has run, this event is missing from the recorded ones below,
        // which hold just the start and the end of the download.
        AnalyticsEventLog::LogEvent(AnalyticsEvent::main_btn_play);
        title.LogIn();
        EXPECT_FALSE(Manager().IsOfflineMode());
        EXPECT_THAT(title.questions, ElementsAre(testing::HasSubstr("1.5 KB")));
        EXPECT_THAT(game.device.recording.events,
                    ElementsAre("title_bundle_download_start", "title_bundle_download_done"));
        EXPECT_EQ(game.device.recording.userProperties["ABTestType"], "None");
        // The tables may be read some frames after the login ends, hence up to a second of waiting
        // for the row that only the bundle has.
        EXPECT_TRUE(game.Until([] { return CSVDataManager::ADCOUNT_INFO.Find("FROM_BUNDLE"); }, 1));
    });
    EXPECT_THAT(TakeRequests(), ElementsAre("PreferenceData.csv", "Android", "bundlefileInfo.data", "sound",
                                            "parts/my hats", "csvdata"));
    EXPECT_EQ(Cache(), Published(AllBundles));

    Launch([](TestGame& game) {
        Title title(game);
        title.LogIn();
        EXPECT_THAT(title.questions, IsEmpty());
        EXPECT_EQ(game.device.recording.userProperties["ABTestType"],
                  User().ABTestCachingKey % 2 ? "Type_B" : "Type_A");
        // The bundle holds Cap.txt and is named in lower case, yet it is found by Cap.text and by
        // a name in mixed case.
        EXPECT_EQ(ResourceLoad::Load<TextAsset>("Parts/My Hats", "Parts/My Hats/Cap.text", false)->text, "cap");
    });
    EXPECT_THAT(TakeBundleRequests(), IsEmpty());
}

TEST_F(LoginTest, TheBakedContentDownloadsWholeOverHttpsAndFromItsFolder) {
    const Testing::HttpsServer baked(Platform::Files::ProgramFolder() / "content");
    settings["ca_file"] = baked.Certificate();
    // The second root is empty, which makes the game read the content from its folder instead of
    // over HTTPS.
    for (const std::string& root : {baked.Url(), std::string()}) {
        settings["content_root"] = root;
        // Without this the second round would find the bundles of the first in the cache and
        // download nothing.
        std::filesystem::remove_all(data);
        Launch([](TestGame& game) {
            Title(game).LogIn();
            ASSERT_FALSE(Manager().IsOfflineMode());
            EXPECT_TRUE(CSVDataManager::PARTSINFO.Downloaded());
            for (const std::string& name : AssetBundleManager::Instance().AssetBundleManifest()->Names()) {
                EXPECT_TRUE(ResourceLoad::IsCached(name) && ResourceLoad::Locate(name, std::nullopt).source) << name;
            }
            EXPECT_TRUE(ResourceLoad::Load<AudioClip>("Sound", "Sound/BGM/BGM.mp3", false));
        });
    }
}

TEST_F(LoginTest, AChangedBundleIsFetchedAgainAndADroppedOneRemoved) {
    LogIn();
    // Drops the requests of the first launch, which fetched all the bundles, so that the next
    // check sees the second launch alone.
    TakeRequests();
    bundles[0].second["Sound/Note.txt"] = "do";
    bundles.erase(bundles.begin() + 1);
    Publish();
    LogIn();
    EXPECT_THAT(TakeBundleRequests(), ElementsAre("sound"));
    EXPECT_EQ(Cache(), Published({"sound", "csvdata"}));
    // The dropped bundle was parts/my hats, so its parent folder has to go too once nothing is
    // left in it.
    EXPECT_FALSE(std::filesystem::exists(data / "Bundle/parts"));
}

// One file of the server that fails, paired with the outcome for the cache.
struct FailingFile {
    const char* file;
    /// What the cache holds afterwards.
    std::vector<std::string> cached;
};

struct FailingServerTest : LoginTest, testing::WithParamInterface<Testing::HttpsServer::Fault> {};

// A failure of either data list still lets every bundle arrive, though the game counts as offline.
// Without the Android list nothing is fetched, and a failed bundle also stops those after it:
// sound is kept, csvdata is not reached.
TEST_P(FailingServerTest, TheGameStartsOfflineAndALaterRunFetchesOnlyWhatIsMissing) {
    const FailingFile cases[] = {{"PreferenceData.csv", AllBundles},
                                 {"Android", {}},
                                 {"bundlefileInfo.data", AllBundles},
                                 {"parts/my hats", {"sound"}}};
    for (const auto& [file, cached] : cases) {
        SCOPED_TRACE(file);
        std::filesystem::remove_all(data);
        server.SetFault(Live + file, GetParam());
        // A silent server is noticed only by a time-out, so the frames are made longer to get
        // there in fewer steps.
        LogIn(true, GetParam() == Fault::Silence ? 0.1 : 1.0 / 60);
        EXPECT_EQ(Cache(), Published(cached));

        server.SetFault(Live + file, Fault::None);
        TakeRequests();
        LogIn();
        // `cached` is always a front part of AllBundles, so its size marks where the missing ones
        // begin. With sound alone cached, parts/my hats and csvdata are expected; with all three
        // cached, nothing is.
        EXPECT_THAT(TakeBundleRequests(),
                    testing::ElementsAreArray(AllBundles.begin() + cached.size(), AllBundles.end()));
        EXPECT_EQ(Cache(), Published(AllBundles));
    }
}

// The names must stand in the order of the enum: value 1 takes the first, NotFound. A value beyond
// the list makes `at` throw instead of giving a wrong name.
std::string FaultName(const testing::TestParamInfo<Testing::HttpsServer::Fault>& fault) {
    return std::array{"NotFound", "ServerError", "Silence", "CutShort", "Empty", "WrongBody", "RedirectToHttp"}.at(
        static_cast<int>(fault.param) - 1);
}

using enum Testing::HttpsServer::Fault;
// Trickle is left out, as its outcome depends on the file it strikes; the next test covers it.
INSTANTIATE_TEST_SUITE_P(Login, FailingServerTest,
                         testing::Values(NotFound, ServerError, Silence, CutShort, Empty, WrongBody, RedirectToHttp),
                         FaultName);

// A list that comes a byte a second never stalls, and is given up after the login's time-out as a silent one is; the
// bundles, which the player has agreed to and can watch, keep coming as long as they trickle.
TEST_F(LoginTest, ATricklingListIsGivenUpAfterTheTimeOutButATricklingBundleIsNot) {
    // In frames of 0.1 s the time-out passes in 2.5 s, while a byte comes every 6 s of the game's time.
    constexpr double frameSeconds = 0.1;
    for (const char* file : {"PreferenceData.csv", "Android", "bundlefileInfo.data"}) {
        SCOPED_TRACE(file);
        server.SetFault(Live + file, Fault::Trickle);
        Launch([](TestGame& game) {
            const double start = game.device.clock->Seconds();
            Title(game).LogIn(Title::Answer::Confirm, frameSeconds);
            EXPECT_TRUE(Manager().IsOfflineMode());
            // Twice the time-out leaves room for the other steps of the login, but not for waiting
            // until the trickling list is complete.
            EXPECT_LT(game.device.clock->Seconds() - start, 2 * LoginManager::LOGIN_TIMEOUT);
        });
        server.SetFault(Live + file, Fault::None);
    }
    // The launches above may have filled the cache, and a cached bundle would not be downloaded,
    // so the trickle would never be met.
    std::filesystem::remove_all(data);
    server.SetFault(Live + "parts/my hats", Fault::Trickle);
    Launch([](TestGame& game) {
        Title title(game);
        Manager().StartLogin(0);
        const auto isOver = [] { return Manager().ValidGameStart(); };
        // LogIn can't be used here, since it expects the sequence to end. After twice the time-out
        // the download is still running: the game may not start yet, but it hasn't gone offline
        // either.
        EXPECT_FALSE(title.Until(isOver, Title::Answer::Confirm, frameSeconds, 2 * LoginManager::LOGIN_TIMEOUT));
        EXPECT_FALSE(Manager().IsOfflineMode());
    });
}

// The console keeps the reason of a failed download.
TEST_F(LoginTest, AFailedDownloadLogsItsReason) {
    const std::filesystem::path sound = content / Live / "sound";
    // The file is changed on the server without a call to Publish, so the lists still carry the
    // hash of the old content.
    Testing::WriteFile(sound, Testing::ReadFile(sound) + "changed on the way");
    Launch([](TestGame& game) {
        std::vector<std::string> warnings;
        const Console::Listener previous = Console::SetListener([&](Console::Level level, std::string_view text) {
            if (level == Console::Level::Warning) warnings.emplace_back(text);
        });
        Title(game).LogIn();
        // The listener holds a reference to the local `warnings`, so the previous one is put back
        // before that vector goes out of scope.
        Console::SetListener(previous);
        EXPECT_TRUE(Manager().IsOfflineMode());
        EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("Hash Mismatch : sound")));
    });
}

// Without the certificate the connection fails before a request is sent, so not even the lists are
// asked for.
TEST_F(LoginTest, AnUntrustedServerIsAskedForNothing) {
    settings.erase("ca_file");
    LogIn(true);
    EXPECT_THAT(Cache(), IsEmpty());
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(LoginTest, WithTheServerDownTheCacheStaysAndServes) {
    LogIn();
    server.Stop();
    Launch([](TestGame& game) {
        Title(game).LogIn();
        EXPECT_TRUE(Manager().IsOfflineMode());
        // No asset is named, only the bundle, which holds a single one.
        EXPECT_TRUE(ResourceLoad::Load<TextAsset>("Sound", std::nullopt, false));
    });
    EXPECT_EQ(Cache(), Published(AllBundles));
}

TEST_F(LoginTest, AnErrorLetsTheGameStartBeforeTheSequenceEnds) {
    server.SetFault(Live + "PreferenceData.csv", Fault::NotFound);
    Launch([](TestGame& game) {
        Title title(game);
        Manager().StartLogin(0);
        // Waits through the game and not the Title, so that no question gets answered in between.
        ASSERT_TRUE(game.Until([] { return Manager().ValidGameStart(); }));
        EXPECT_FALSE(Manager().IsLoginProcessSuccess());
        // The scene goes away while the sequence is still running, which has to reach its end
        // without it.
        title.Leave();
        EXPECT_TRUE(game.Until([] { return Manager().IsLoginProcessSuccess(); }));
    });
    EXPECT_THAT(Cache(), IsEmpty());
}

// Both launches share a data folder. As the first downloads nothing, the second has to ask again,
// so each sees exactly one question.
TEST_F(LoginTest, DecliningOrLeavingSkipsTheDownloadWithoutGoingOffline) {
    for (const Title::Answer answer : {Title::Answer::Back, Title::Answer::Leave}) {
        Launch([&](TestGame& game) {
            Title title(game);
            title.LogIn(answer);
            EXPECT_EQ(title.questions.size(), 1u);
            EXPECT_FALSE(Manager().IsOfflineMode());
        });
        EXPECT_THAT(TakeBundleRequests(), IsEmpty());
    }
}

TEST_F(LoginTest, NothingIsDownloadedOntoAFullDisk) {
    Launch([](TestGame& game) {
        // One byte less than the three bundles need together. Two of them would fit, but none is
        // fetched.
        game.device.recording.freeBytes = 3 * 512 - 1;
        Title(game).LogIn();
    });
    EXPECT_THAT(TakeBundleRequests(), IsEmpty());
}

TEST_F(LoginTest, ARefusedWriteIsAFailedDownload) {
    // A plain file now sits where the folder of parts/my hats has to be created, so that bundle
    // can't be written.
    Testing::WriteFile(data / "Bundle/parts", "a file where the folder should be");
    LogIn(true);
    // The bundle must not be listed as present when its file was never stored.
    EXPECT_THAT(Testing::ReadFile(data / "bundleInfo.data"), testing::Not(testing::HasSubstr("hats")));
}

TEST_F(LoginTest, AVersionBelowTheMinimumStopsAtTheStoreLink) {
    // The versions are compared number by number: 9 is below 10, so 1.9.0 is too old, although as
    // text it would sort after 1.10.0.
    Publish("MIN_VERSION,1.10.0\nMARKET_URL_ANDROID,https://example.com/store\n");
    settings["app_version"] = "1.9.0";
    Launch([](TestGame& game) {
        Title title(game);
        std::function<void()> confirm;
        Manager().PopUps.OpenVersionUpdate = [&](std::function<void()> given) { confirm = std::move(given); };
        Manager().StartLogin(0);
        ASSERT_TRUE(game.Until([&] { return confirm != nullptr; }));
        // A second without a confirmation shows that the sequence really waits and does not run
        // on.
        game.Wait(1);
        EXPECT_FALSE(Manager().ValidGameStart());
        confirm();
        EXPECT_EQ(game.device.recording.CallsTo("link").at(0).details["url"], "https://example.com/store");
        EXPECT_TRUE(game.device.IsQuitting());
    });
    EXPECT_THAT(TakeRequests(), ElementsAre("PreferenceData.csv"));
}

TEST_F(LoginTest, TheTestVersionTakesItsContentFromTheTestFolder) {
    // The live folder keeps the three usual bundles and only its table names the test version. The
    // cache would show them if the content came from there and not from the other folder, which
    // offers just `preview`.
    Publish("TEST_VERSION,1.0.0\n");
    bundles = {{"preview", {}}};
    Publish("", "corvane2-ios/Android/");
    Launch([](TestGame& game) {
        Title(game).LogIn();
        EXPECT_EQ(NetworkUtility::GameServerType(), GameServerType::DQ);
    });
    EXPECT_THAT(Cache(), ElementsAre(testing::Key("preview")));
}

TEST_F(LoginTest, ConsentAndThenAgeAreAnsweredBeforeAnythingIsFetched) {
    Launch([this](TestGame& game) {
        Title title(game);
        std::string opened;
        // Each handler notes its name and then returns true through the comma operator. `opened`
        // thus records the order of the windows and would show one opened twice.
        Manager().PopUps = {.OpenPushAgree = [&] { return opened += "consent ", true; },
                            .OpenAge = [&] { return opened += "age ", true; }};
        Manager().StartLogin(0);
        game.Wait(1);
        EXPECT_EQ(opened, "consent ");
        OptionDataManager::Instance().SetIsPushAgreePopState(true);
        game.Wait(1);
        EXPECT_THAT(TakeRequests(), IsEmpty());
        User().SetUserAge(20);
        // Starts the login again with both answers given. Neither window opens a second time.
        title.LogIn();
        EXPECT_EQ(opened, "consent age ");
    });
}

// A player whose very first sign-in fails stays a guest, and later launches don't even try. One
// who has signed in before gets the guest id while the service fails, but is not marked as a guest
// and returns to the old id once it works.
TEST_F(LoginTest, OnlyAFailedFirstSignInMakesAGuestForGood) {
    const auto launch = [this](bool works, bool isGuest, const char* id, size_t attempts) {
        Launch([&](TestGame& game) {
            game.device.recording.signInWorks = works;
            Title(game).LogIn(Title::Answer::Back);
            EXPECT_EQ(User().IsGuest, isGuest);
            EXPECT_EQ(User().SnId, id);
            EXPECT_EQ(game.device.recording.CallsTo("signin").size(), attempts);
        });
    };
    launch(false, true, "Guest", 1);
    launch(true, true, "Guest", 0);
    // Forgets the guest, so that the next launch is a first one again.
    std::filesystem::remove_all(data);
    launch(true, false, "local-player", 1);
    launch(false, false, "Guest", 1);
    launch(true, false, "local-player", 1);
}

// Decides between the downloaded table and the built-in one over six launches on the same data
// folder. What counts is whether the csvdata bundle itself is current, not whether the player
// accepted the latest download.
TEST_F(LoginTest, ADownloadedTableServesEveryRunInWhichItsBundleIsCurrent) {
    const auto launch = [this](Title::Answer answer, bool isFromBundle) {
        Launch([&](TestGame& game) {
            Title(game).LogIn(answer);
            // Until gives false after a second without the row, so the same line checks both
            // outcomes.
            EXPECT_EQ(game.Until([] { return CSVDataManager::ADCOUNT_INFO.Find("FROM_BUNDLE"); }, 1), isFromBundle);
            // The bundle's copy lacks a key of the built-in one, which still answers it.
            EXPECT_EQ(!CSVDataManager::ADCOUNT_INFO.Present().Find("DRESS_CHANGE"), isFromBundle);
            EXPECT_TRUE(CSVDataManager::ADCOUNT_INFO.Find("DRESS_CHANGE"));
            EXPECT_FALSE(CSVDataManager::CONTENTS_INFO.Present().Empty()) << "the bundle has none: the built-in serves";
        });
    };
    launch(Title::Answer::Confirm, true);
    launch(Title::Answer::Confirm, true);
    SCOPED_TRACE("another bundle changed, and the player declines it");
    bundles[0].second["Sound/Note.txt"] = "do";
    Publish();
    // Only sound is out of date here, so declining it leaves the cached tables in use.
    launch(Title::Answer::Back, true);
    SCOPED_TRACE("the server down");
    server.SetFault(Live + "PreferenceData.csv", Fault::NotFound);
    server.SetFault(Live + "Android", Fault::NotFound);
    // With both lists failing nothing says that the cached bundle is old, so it goes on serving.
    launch(Title::Answer::Back, true);
    SCOPED_TRACE("the tables changed, and the player declines them");
    server.SetFault(Live + "PreferenceData.csv", Fault::None);
    server.SetFault(Live + "Android", Fault::None);
    bundles[2].second["CSVData/ADCount.csv"] += "LATER,1\n";
    Publish();
    // Now the list shows a newer csvdata, which the player declines, so the old copy is passed
    // over for the built-in table.
    launch(Title::Answer::Back, false);
}

TEST_F(LoginTest, TablesReadWhileThePreferencesFailAreReadAgainOnceTheirNewBundleHasArrived) {
    LogIn();
    bundles[2].second["CSVData/ADCount.csv"] += "NEWER,9\n";
    Publish();
    // Only this list fails. The Android list still announces the new csvdata, which is downloaded
    // although the game counts as offline.
    server.SetFault(Live + "PreferenceData.csv", Fault::NotFound);
    Launch([](TestGame& game) {
        Title(game).LogIn();
        EXPECT_TRUE(Manager().IsOfflineMode());
        EXPECT_TRUE(game.Until([] { return CSVDataManager::ADCOUNT_INFO.Find("NEWER"); }, 1));
    });
}

TEST_F(LoginTest, ADownloadedTableThatCannotBeReadLeavesTheBuiltInOneAndTheSignInGoesOn) {
    // The row of types has three entries for two columns, which makes the table unreadable.
    bundles[2].second["CSVData/ADCount.csv"] = "ADType,ViewADCount\ntext,int,int\nFROM_BUNDLE,7\n";
    Publish();
    Launch([](TestGame& game) {
        Title(game).LogIn();
        EXPECT_EQ(User().SnId, "local-player");
        EXPECT_FALSE(CSVDataManager::ADCOUNT_INFO.Find("FROM_BUNDLE"));
        EXPECT_TRUE(CSVDataManager::ADCOUNT_INFO.Find("DRESS_CHANGE"));
    });
}

TEST_F(LoginTest, AnUnusableAnalyticsServiceGetsPropertiesButNoEvents) {
    Launch([](TestGame& game) {
        game.device.recording.analyticsWorks = false;
        Title(game).LogIn();
        EXPECT_THAT(game.device.recording.events, IsEmpty());
        // The user properties are still set when the service does not work; only events are held
        // back.
        EXPECT_EQ(game.device.recording.userProperties.size(), 2u);
    });
}

}  // namespace
}  // namespace Lumo
