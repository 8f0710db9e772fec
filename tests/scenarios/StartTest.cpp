#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <regex>
#include <thread>

#include "core/scene/IPopUp.h"
#include "data/saves/OffLineDataManager.h"
#include "data/settings/OptionDataManager.h"
#include "delivery/bundles/ResourceLoad.h"
#include "delivery/login/LoginManager.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Preparing.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "platform/Files.h"
#include "tests/scenarios/FirstStart.h"
#include "tests/scenarios/Scenario.h"
#include "tests/support/HttpsServer.h"
#include "tests/support/TestScenes.h"
#include "ui/messages/LoadingBlockUtility.h"

namespace Drive {
namespace {

namespace fs = std::filesystem;
using namespace Lumo;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string UntilStartButton = "until target TitleScene.OnClickStart\n";
const std::string Download = "tap AssetBundlePop.OnClickConfirm\n";

struct Start : Scenario {
    static int StoredAge() { return OffLineDataManager::Instance().UserInfo().UserAge(); }
    static bool IsOffline() { return LoginManager::Instance().IsOfflineMode(); }

    size_t TimesAsked(const std::string& service) { return Device().recording.CallsTo(service).size(); }
    std::vector<std::string> OpenedLinks() {
        std::vector<std::string> links;
        for (const Testing::Call& call : Device().recording.CallsTo("link")) links.push_back(call.details.at("url"));
        return links;
    }
    std::string ShownTexts() { return Dump()["texts"].ToJson(); }
    /// Where a picture for a person to look at goes.
    static std::string Shot(const std::string& name) {
        return (Platform::Files::ProgramFolder() / "shots" / (name + ".png")).string();
    }
    bool IsMusicHeard() {
        Device().Listen(1);  // Lets the clicks die away.
        const std::vector<float> mix = Device().Listen(0.5);
        return *std::max_element(mix.begin(), mix.end()) > 0.01f;
    }
};

TEST_F(Start, ANewPlayerIsLedFromTheLogoToTheHubAndNotAskedAgain) {
    _options.device.sound = true;
    Play("wait 1.7\nexpect scene Logo");
    EXPECT_EQ(Testing::Named<Image>("Maker").GetColor().a, 1);
    EXPECT_FALSE(IsMusicHeard());

    Play("wait 1.4\nexpect scene Logo\nwait 1\nexpect popup PushAgreePop\nexpect not target TitleScene.OnClickStart");
    EXPECT_TRUE(IsMusicHeard());
    Play("tap PushAgreePop.OnClickAgree");
    EXPECT_THAT(ShownTexts(), HasSubstr("3/1/2027"));
    EXPECT_TRUE(OptionDataManager::Instance().IsLocalPushState());

    Play(R"(until popup AgePop
            wait 1
            tap AgeScrollController.OnClickDown
            wait 1
            tap AgeScrollController.OnClickCheckButton
            until popup AssetBundlePop)");
    EXPECT_EQ(StoredAge(), 1);
    EXPECT_THAT(ShownTexts(), testing::ContainsRegex("[0-9] MB"));

    // The sign-in, which follows the download, lies under the loading block.
    Play(Download);
    bool wasBlocked = false;
    LoginManager::Instance().LoginLoadingBlockCallback.Add(nullptr,
                                                           [&] { wasBlocked = LoadingBlockUtility::IsLoading(); });
    Play(UntilStartButton);
    EXPECT_TRUE(wasBlocked);

    Play("tap TitleScene.OnClickStart\nuntil text LOADING\nuntil scene Main\nexpect event main_btn_import");
    EXPECT_TRUE(ResourceLoad::IsCached("Sound"));
    EXPECT_FALSE(IsOffline());
    EXPECT_EQ(TimesAsked("permission"), 0u);

    PlayAnotherRun(FirstStart::PressStart + "expect not event title_bundle_download_start");
}

#if __has_feature(address_sanitizer)
// A sanitized build decodes several times as slowly, so its frames are paced as much slower.
constexpr int Slowness = 4;
#else
constexpr int Slowness = 1;
#endif

TEST_F(Start, TheTitlesPicturesAreSentWhileTheLogoShows) {
    RunningGame& game = Started().Game();
    // Every frame is drawn, at the pace of a window, which gives the decoding workers the logo's seconds. The pictures
    // are sent a little each frame, and the rest of one when it is drawn, which would hold that frame up.
    for (int frame = 0; World::Use<Scenes>().ActiveName() != "Title"; ++frame) {
        ASSERT_LT(frame, 60 * 10);
        const auto began = std::chrono::steady_clock::now();
        Renderer::DrawFrame();
        game.Step();
        const auto frameTime = std::chrono::microseconds(Slowness * 1'000'000 / RunningGame::FramesPerSecond);
        std::this_thread::sleep_until(began + frameTime);
    }
    int pictures = 0;
    for (const Image* image : World::Root().GetAllBelow<Image>()) {
        if (!image->IsEnabled() || !image->GetSprite() || image->GetNode().GetAbove<IPopUpBase>()) continue;
        SCOPED_TRACE(image->GetNode().Name());
        EXPECT_TRUE(image->GetSprite()->texture->IsSent()) << "the title's first frame would wait for it";
        ++pictures;
    }
    EXPECT_GT(pictures, 10);
}

// What the hub's first screen shows, the doll and all she wears among it, is read while the Loading scene holds the
// hub back, and the hub comes in only once the states it draws with have been prepared.
TEST_F(Start, TheHubsFirstFramesDrawOnlyPreparedStates) {
    Play(FirstStart::AnswerQuestions + Download + UntilStartButton + "tap TitleScene.OnClickStart");
    RunningGame& game = Started().Game();
    // At the pace of a window, which gives the preparing workers the Loading scene's time.
    const auto drawFrame = [&] {
        const auto began = std::chrono::steady_clock::now();
        Renderer::DrawFrame();
        game.Step();
        std::this_thread::sleep_until(began +
                                      std::chrono::microseconds(Slowness * 1'000'000 / RunningGame::FramesPerSecond));
    };
    for (int frame = 0; World::Use<Scenes>().ActiveName() != "Main"; ++frame) {
        ASSERT_LT(frame, 60 * 30);
        drawFrame();
    }
    const auto addedButUnprepared = [] { return Preparing::UnpreparedDraws() - Preparing::UnknownDraws(); };
    const size_t before = addedButUnprepared(), known = Preparing::Known();
    for (int frame = 0; frame < 120; ++frame) drawFrame();
    EXPECT_GT(Renderer::Drawn().drawCalls, 10u);
    EXPECT_EQ(addedButUnprepared(), before);
    EXPECT_EQ(Preparing::Known(), known) << "a model of the first screen was read only after it came in";
}

TEST_F(Start, TheBackKeyAnswersNeitherConsentNorAgeButDeclinesTheDownload) {
    Play(R"(tap PushAgreePop.OnClickAgreeCheck
            back
            expect popup PushAgreePop
            tap PushAgreePop.OnClickAgree)");
    EXPECT_FALSE(OptionDataManager::Instance().IsLocalPushState());
    EXPECT_THAT(ShownTexts(), testing::Not(HasSubstr("2027")));

    // Before the wheel is filled, and then on its dash.
    Play(R"(expect popup AgePop
            back
            wait 1
            expect not target AgeScrollController.OnClickCheckButton
            back
            wait 3
            expect popup AgePop)");
    EXPECT_EQ(StoredAge(), 0);

    // The wheel stands on 1 now, and is dragged three rows further.
    Play("drag 360,860 360,590 1\nwait 1\nback\nuntil popup AssetBundlePop\nback\n" + FirstStart::PressStart);
    EXPECT_EQ(StoredAge(), 4);
    EXPECT_FALSE(ResourceLoad::IsCached("Sound"));
    EXPECT_FALSE(IsOffline());

    PlayAnotherRun("until popup AssetBundlePop");
}

// A back press before the consent opens asks whether to quit, and the consent comes beneath the question, where it is
// seen: the next press cancels the question.
TEST_F(Start, TheBackKeyClosesWhatIsSeenOnTop) {
    Play("until scene Title\nback\nuntil text OPTION_LOG_OUT\nwait 3\nshot " + Shot("title-quit-question"));
    EXPECT_THAT(Dump()["popups"].ToJson(), HasSubstr(R"(["MessageBox","PushAgreePop"])"));
    Play("back\nuntil not popup MessageBox\nexpect popup PushAgreePop\nback\nwait 0.5\nexpect popup PushAgreePop");
    EXPECT_FALSE(Device().IsQuitting());
    Play(FirstStart::AnswerQuestions + "until popup AssetBundlePop");
}

// Offline the start button shows before the sign-in has ended; a tap on it the moment it shows starts the game.
TEST_F(Start, OfflineTheFirstTapOnStartIsAnswered) {
    PlayAnotherRun(FirstStart::ToHubWithoutDownload);
    _options.device.settings["content_root"] = (_folder / "no-server").string();
    Play("service network off\n" + UntilStartButton + "tap 360,1096\nuntil scene Main");
    EXPECT_TRUE(IsOffline());
}

TEST_F(Start, NothingGoesOnUntilTheStoragePermissionIsGranted) {
    _options.device.sound = true;
    Play("service permission denied\nuntil text INTRO_PEERMISSION_DES\nwait 1");
    EXPECT_EQ(TimesAsked("permission"), 0u);

    Play(R"(tap PermissionPop.OnClickCinfirm
            until text INTRO_PEERMISSION_NOTASK
            wait 1
            expect not target PermissionPop.OnClickCancel
            service permission never
            back
            until target PermissionPop.OnClickCancel)");
    EXPECT_EQ(TimesAsked("permission"), 2u);
    EXPECT_EQ(TimesAsked("settings"), 0u);

    size_t visits = 0;
    for (const char* answer : {"tap PermissionPop.OnClickCinfirm", "tap PermissionPop.OnClickCancel", "back"}) {
        Play(fmt::format("{}\nwait 0.3\nexpect not popup PermissionPop\nwait 1\nexpect popup PermissionPop", answer));
        EXPECT_EQ(TimesAsked("settings"), ++visits) << answer;
    }
    EXPECT_FALSE(IsMusicHeard());

    Play("tap PermissionPop.OnClickCinfirm\nservice permission granted\nuntil popup PushAgreePop");
    EXPECT_TRUE(IsMusicHeard());
}

TEST_F(Start, AVersionBelowTheMinimumLeadsOnlyToTheStore) {
    _options.device.settings["app_version"] = "0.9.0";
    // The back key cannot close the notice, which would leave a title with nothing to do.
    PlayAnotherRun(FirstStart::AnswerQuestions + R"(until popup VersionUpdatePopup
                                                    back
                                                    until text OPTION_LOG_OUT
                                                    back
                                                    until not popup MessageBox
                                                    expect popup VersionUpdatePopup
                                                    wait 20
                                                    expect not target TitleScene.OnClickStart
                                                    back
                                                    until text OPTION_LOG_OUT)");
    Play("tap VersionUpdatePopup.OnClickConfirm");
    EXPECT_THAT(OpenedLinks(), ElementsAre(Device().config.Get("market_url")));
    EXPECT_TRUE(Device().IsQuitting());
}

TEST_F(Start, AFullStorageIsExplainedAndEndsTheGame) {
    Device().recording.freeBytes = 1000;
    Play(FirstStart::AnswerQuestions + Download +
         "until text TITLE_MSG_STORAGE_FULL_ERR\ntap MessageBox.ClickConfirmBtn");
    EXPECT_TRUE(Device().IsQuitting());
    EXPECT_FALSE(ResourceLoad::IsCached("Sound"));
}

TEST_F(Start, TheIconOpensTheApplicationThatItShows) {
    Play(FirstStart::AnswerQuestions + "tap AssetBundlePop.OnClickCancel\n" + UntilStartButton + "wait 1");
    for (int turn = 0; turn < 4; ++turn) {
        EXPECT_EQ(Testing::Named<Image>("Frame").GetNode().Find("Icon")->Get<Image>()->GetColor().a, 1);
        Play("tap TitleScene.OnClickRecommendApp\nwait 3.3");
    }
    Play("tap TitleScene.OnClickWeb");
    EXPECT_THAT(OpenedLinks(), ElementsAre(HasSubstr("android/petal-pop"), HasSubstr("android/mochi-cafe"),
                                           HasSubstr("android/star-atelier"), HasSubstr("android/petal-pop"),
                                           Device().config.Get("web_url")));
}

/// The baked content behind a real HTTPS server. The live folder's preference table is a copy that may be changed.
struct StartOverHttps : Start {
    using Fault = Testing::HttpsServer::Fault;

    StartOverHttps() {
        const fs::path baked = Platform::Files::ProgramFolder() / "content";
        Testing::WriteFile(root / Live / Preferences, Testing::ReadFile(baked / Live / Preferences));
        for (const auto& entry : fs::directory_iterator(baked / Live))
            if (entry.path().filename() != Preferences)
                fs::create_symlink(entry, root / Live / entry.path().filename());
        fs::create_symlink(baked / "corvane2-ios", root / "corvane2-ios");
        _options.device.settings = {{"content_root", server.Url()}, {"ca_file", server.Certificate()}};
    }

    /// The bundles asked for since the last call.
    std::vector<std::string> TakeBundleRequests() const {
        std::vector<std::string> paths = server.TakeRequests();
        std::erase_if(paths, [](const std::string& path) {
            return path.ends_with(Preferences) || path.ends_with("/Android") || path.ends_with("/bundlefileInfo.data");
        });
        return paths;
    }

    /// Publishes the baked tables anew with the English text `from` of `key` changed to `to`, as a publisher would:
    /// the bundle first, then the manifest with its new hash.
    void PublishText(const std::string& key, const std::string& from, const std::string& to) const {
        const fs::path live = root / Live;
        std::map<std::string, Engine::Bytes> files;
        const auto tables = Engine::Bundle::Open(live / "csvdata");
        for (const std::string& file : tables->Files()) {
            std::string text(Platform::AsText(tables->Read(file).value()));
            if (file.ends_with("/language.csv")) {
                const size_t row = text.find("\n\"" + key + "\",");
                const size_t cell = text.find("\"" + from + "\"", row);
                EXPECT_LT(cell, text.find('\n', row + 1)) << key;
                text.replace(cell + 1, from.size(), to);
            }
            files[file] = Platform::ToBytes(text);
        }
        const Engine::Bytes bundle = Engine::Bundle::Pack(files);
        const auto manifest = Engine::Bundle::Open(live / "Android")->Load<BundleManifest>(BundleManifest::AssetName);
        manifest->Add({"csvdata", BundleHash128::Of(bundle), manifest->DependenciesOf("csvdata")});
        for (const auto& [name, content] : {std::pair("csvdata", bundle), {"Android", manifest->Pack()}}) {
            fs::remove(live / name);
            Testing::WriteFile(live / name, Platform::AsText(content));
        }
    }

    /// The count, the whole and the percentage of the gauge, if it shows them.
    std::optional<std::array<int, 3>> ShownProgress() {
        static const std::regex pattern("Downloading ([0-9]+) of ([0-9]+) \\(([0-9]+)%\\)");
        const Engine::Value dump = Dump();
        for (const Engine::Value& text : dump["texts"].Items()) {
            const std::string shown = text["text"].AsText();
            std::smatch match;
            if (!std::regex_match(shown, match, pattern)) continue;
            EXPECT_FALSE(text["clipped"].AsBool()) << shown;
            return std::array{std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3])};
        }
        return std::nullopt;
    }
    /// The corner's figure, which it keeps while the gauge shows the download in its place.
    static std::string CornerFigure() {
        return Testing::Named("BundleDownloadUI").FindBelow("Group")->GetBelow<Text>()->GetText();
    }

    static inline const std::string Live = "corvane2-live/Android/", Preferences = "PreferenceData.csv";
    const fs::path root = _folder / "content";
    Testing::HttpsServer server{root};
};

TEST_F(StartOverHttps, TheFirstRunDownloadsAndTheSecondDoesNot) {
    PlayAnotherRun(FirstStart::ToHub);
    EXPECT_THAT(TakeBundleRequests(), Contains(testing::EndsWith(Live + "sound")));
    Play(FirstStart::PressStart);
    EXPECT_THAT(TakeBundleRequests(), IsEmpty());
    EXPECT_FALSE(IsOffline());
}

TEST_F(StartOverHttps, APublishedTextShowsOnTheFirstStartAndOnEveryNextOne) {
    const std::string changed = "Walk tonight's runway";
    PublishText("MAIN_BUTTON_PLAY", "Walk the runway", changed);
    const std::string seeIt = "expect text " + changed + "\n";
    PlayAnotherRun(FirstStart::ToHub + seeIt);
    PlayAnotherRun(FirstStart::PressStart + seeIt + "expect not event title_bundle_download_start\n");
    server.Stop();
    Play(FirstStart::PressStart + seeIt);
    EXPECT_TRUE(IsOffline());
}

TEST_F(StartOverHttps, WithoutASizeListTheQuestionNamesNoSize) {
    server.SetFault(Live + "bundlefileInfo.data", Fault::NotFound);
    Play(FirstStart::AnswerQuestions + "until text INTRO_DOWNLOAD_MESSAGE_NO_SIZE\nwait 0.3\nshot " +
         Shot("question-without-size") + "\n");
    EXPECT_THAT(ShownTexts(), testing::Not(HasSubstr("Bytes")));
    // The start button shows at once, for the game is offline; the download goes on.
    Play(Download + "until event title_bundle_download_done\n");
    EXPECT_TRUE(ResourceLoad::IsCached("Sound"));
}

/// A slow link, on a screen of this size.
struct ThrottledDownload : StartOverHttps, testing::WithParamInterface<glm::ivec2> {
    ThrottledDownload() { _options.device.size = GetParam(); }
};

TEST_P(ThrottledDownload, TheGaugeCountsTheBundlesAndFillsAsTheyArrive) {
    for (const char* bundle : {"avataranimation", "sound"}) server.SetFault(Live + bundle, Fault::Slow);
    Play(FirstStart::AnswerQuestions + Download);
    std::vector<std::array<int, 3>> seen;
    for (int step = 0; step < 300 && !Try("expect target TitleScene.OnClickStart")["ok"].AsBool(); ++step) {
        if (const auto progress = ShownProgress()) {
            if (seen.empty() || seen.back() != *progress) seen.push_back(*progress);
            EXPECT_FALSE(Testing::Named("BundleDownloadUI").FindBelow("Group")->IsActive()) << "the gauge shows it";
        }
        if (seen.size() == 4)
            Play(fmt::format("shot {}", Shot(fmt::format("progress-{}x{}", GetParam().x, GetParam().y))));
        Play("wait 0.2");
    }
    ASSERT_GE(seen.size(), 5u) << "the count and the percentage move";
    const auto column = [&](int index) {
        std::vector<int> values;
        for (const auto& each : seen) values.push_back(each[index]);
        return values;
    };
    EXPECT_TRUE(std::ranges::is_sorted(column(0)) && std::ranges::is_sorted(column(2))) << "both only grow";
    EXPECT_GT(column(0).back(), column(0).front());
    EXPECT_EQ(column(1).front(), static_cast<int>(TakeBundleRequests().size()));
    EXPECT_FALSE(ShownProgress()) << "the gauge makes way for the start button";
}

// The gauge and the corner give one measure, so the figure goes on where the gauge left it; and a bundle that the size
// list leaves out weighs too, so the figure stays short of 100 % while it arrives.
TEST_F(StartOverHttps, TheGaugeAndTheCornerWeighTheDownloadAlikeWithAPartialSizeList) {
    const fs::path sizes = root / Live / "bundlefileInfo.data";
    fs::remove(sizes);
    Testing::WriteFile(sizes,
                       R"({"_bundleFileinfoList": [{"_bundlePath": "avataranimation", "_bundleSize": 436929}]})");
    server.SetFault(Live + "sound", Fault::Slow);
    Play(FirstStart::AnswerQuestions + Download);
    int seen = 0;
    for (int step = 0; step < 300 && !Try("expect target TitleScene.OnClickStart")["ok"].AsBool(); ++step) {
        const std::optional<std::array<int, 3>> progress = ShownProgress();
        if (progress && !ResourceLoad::IsCached("Sound")) {
            ++seen;
            EXPECT_LT((*progress)[2], 100) << "the sound bundle is still on its way";
            EXPECT_EQ(CornerFigure(), fmt::format("{}%", (*progress)[2]));
        }
        Play("wait 0.2");
    }
    EXPECT_GE(seen, 5);
}

TEST_F(StartOverHttps, ADownloadThatGoesOnInTheHubShowsInItsCorner) {
    // Without the preference table the game may start at once, and the download is still asked for.
    server.SetFault(Live + Preferences, Fault::NotFound);
    server.SetFault(Live + "sound", Fault::Slow);
    Play(FirstStart::AnswerQuestions + Download + FirstStart::PressStart + "wait 1\nshot " + Shot("progress-in-hub") +
         "\n");
    Node& corner = *Testing::Named("BundleDownloadUI").FindBelow("Group");
    EXPECT_TRUE(corner.IsActive());
    EXPECT_THAT(corner.GetBelow<Text>()->GetText(), testing::MatchesRegex("[0-9]+%"));
    Play("until event title_bundle_download_done\nwait 0.1");
    EXPECT_FALSE(corner.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Start, ThrottledDownload, testing::Values(glm::ivec2(720, 1280), glm::ivec2(720, 1600)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

TEST_F(StartOverHttps, ABrokenDownloadStartsTheGameAndALaterRunFetchesTheRest) {
    server.SetFault(Live + "sound", Fault::CutShort);
    PlayAnotherRun(FirstStart::AnswerQuestions + Download +
                   "until text INTRO_DOWNLOAD_FAILED\ntap MessageBox.ClickConfirmBtn\n" + FirstStart::PressStart);
    std::vector<std::string> fetched = TakeBundleRequests();
    EXPECT_FALSE(fs::exists(DataFolder() / "Bundle/sound"));

    server.SetFault(Live + "sound", Fault::None);
    Play(Download + FirstStart::PressStart);
    EXPECT_THAT(fetched, Contains(testing::AnyOfArray(TakeBundleRequests())).Times(1)) << "only the broken one twice";
    EXPECT_TRUE(ResourceLoad::IsCached("Sound"));
    EXPECT_FALSE(IsOffline());
}

TEST_F(StartOverHttps, WithTheServerDownANewPlayerReachesTheHubOffline) {
    server.Stop();
    Play(FirstStart::AnswerQuestions + FirstStart::PressStart);
    EXPECT_TRUE(IsOffline());
}

TEST_F(StartOverHttps, TheTestVersionDownloadsFromTheTestFolder) {
    Testing::WriteFile(root / Live / Preferences, "Key,Value\ntext,text\nTEST_VERSION,1.1.0\n");
    _options.device.settings["app_version"] = "1.1.0";
    Play(FirstStart::ToHub);
    EXPECT_THAT(TakeBundleRequests(), testing::Each(HasSubstr("corvane2-ios/Android/")));
    EXPECT_TRUE(ResourceLoad::IsCached("Sound"));
}

}  // namespace
}  // namespace Drive
