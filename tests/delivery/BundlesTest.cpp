/*
 * Drives the bundle manager through downloads, caching and loading against the test server,
 * including its faults. Online launches a game, fetches the manifest and runs the test's steps,
 * while the callbacks append what they are told to one list in order of arrival. The launched game
 * is a forked process, so expectations about its memory belong inside the launch. The files it
 * cached and the requests the server saw can be checked after it ends.
 */
#include <fmt/format.h>

#include "core/CommonUtility.h"
#include "data/settings/PreferenceDataUtility.h"
#include "delivery/bundles/AssetBundleManager.h"
#include "delivery/bundles/ResourceLoad.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "tests/delivery/DeliveryTest.h"

namespace Lumo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::ReadFile;
using Testing::TestGame;
using Testing::WriteFile;
using Names = std::vector<std::string>;

AssetBundleManager& Manager() {
    return AssetBundleManager::Instance();
}

// Adds the manager's routines, each run to its end, and recording callbacks to the delivery
// fixture.
struct BundlesTest : DeliveryTest {
    void FetchManifest(TestGame& game) { Finish(game, Manager().ManifestFileInfoDownLoad(noteError)); }
    void Download(TestGame& game, Names names) {
        Finish(game, Manager().BundleDownLoad(std::move(names), noteProgress, noteError, noteDone));
    }
    /// Launches with the manifest fetched.
    void Online(const std::function<void(TestGame&)>& play) {
        Launch([&](TestGame& game) {
            FetchManifest(game);
            play(game);
        });
    }

    // Filled in the launched process, so the test's own copy stays empty and each launch starts
    // with a clean list.
    Names reports;
    const AssetBundleManager::TextCallback noteError = [this](const std::string& text) { reports.push_back(text); };
    const AssetBundleManager::Done noteDone = [this] { reports.push_back("done"); };
    const AssetBundleManager::ProgressCallback noteProgress = [this](int current, int count, float rate, auto&) {
        // Partial rates are dropped because their number depends on how the transfer is cut up;
        // just a finished bundle leaves an entry such as 1/3.
        if (rate == 1) reports.push_back(fmt::format("{}/{}", current, count));
    };
};

TEST(SizeText, HasAtMostTwoDecimalsAndNoTrailingZeros) {
    // The unit is chosen before rounding, so one byte less than 1 GB reads 1024 MB. 1152 bytes are
    // 1.125 KB and round up to 1.13, and a negative count reads as zero.
    const std::pair<int64_t, const char*> cases[] = {
        {-5, "0 Bytes"},   {1, "1 Bytes"},    {1023, "1023 Bytes"},       {1024, "1 KB"},    {1536, "1.5 KB"},
        {1152, "1.13 KB"}, {1 << 20, "1 MB"}, {(1 << 30) - 1, "1024 MB"}, {1 << 30, "1 GB"},
    };
    for (const auto& [count, text] : cases) EXPECT_EQ(ResourceLoad::GetFileSize(count), text);
}

TEST(ListFiles, OneThatIsNoListIsDeletedAndTheListInMemoryStays) {
    const Testing::TemporaryFolder folder;
    AssetBundleInfo info(folder.Path());
    const BundleHash128 hash = BundleHash128::Of({});
    info.SetBundleInfo("a", BundleHash128::Of(Platform::AsBytes("old")));
    info.SetBundleInfo("a", hash);
    // A second object on the same folder reads the entry back, so setting a hash also writes the
    // file, and setting the same name twice leaves one entry.
    EXPECT_EQ(AssetBundleInfo(folder.Path()).Hashes().size(), 1u);

    // Damage of different kinds: no content, a list in place of an object, a member of the wrong
    // type, and nesting deep enough to exhaust a parser that recurses without a limit.
    for (const std::string& damage : Names{"", "[]", "{\"_bundleHashInfo\": 3}", std::string(200000, '[')}) {
        WriteFile(folder / "bundleInfo.data", damage);
        info.ReadBundleInfo();
        EXPECT_EQ(info.GetBundleHash("a"), hash);
        EXPECT_FALSE(std::filesystem::exists(folder / "bundleInfo.data"));
    }
}

TEST_F(BundlesTest, AListReportsEachBundleAndEndsAtItsFirstFailure) {
    Online([this](TestGame& game) {
        server.SetFault(Live + "parts/my hats", Fault::Empty);
        Download(game, {"Sound", "parts/my hats", "csvdata"});
        // The finished rate can be reported on several steps, so equal neighbours are merged
        // before comparing.
        reports.erase(std::unique(reports.begin(), reports.end()), reports.end());
        EXPECT_THAT(std::exchange(reports, {}), ElementsAre("1/3", "Not Found Bundle : parts/my hats"));

        server.SetFault(Live + "parts/my hats", Fault::NotFound);
        Download(game, {"parts/my hats"});
        // Already cached, so it reports 1/1 and done without a request. An empty list reports just
        // done.
        Download(game, {"sound"});
        Download(game, {});
        EXPECT_THAT(reports, ElementsAre("HTTP status 404 parts/my hats", "1/1", "done", "done"));
    });
    // The failure ended the first list before csvdata, which is therefore never requested. The
    // hats appear twice because a failed body is not kept.
    EXPECT_THAT(TakeRequests(),
                ElementsAre("Android", "bundlefileInfo.data", "sound", "parts/my hats", "parts/my hats"));
}

TEST_F(BundlesTest, LosingTheNetworkAbandonsTheTransfer) {
    Online([this](TestGame& game) {
        game.device.recording.online = false;
        // This step lets the game notice the lost network before the download starts; the one
        // after it lets the transfer be dropped.
        game.Step();
        Download(game, {"sound"});
        game.Step();
        EXPECT_THAT(reports, ElementsAre("Network NotReachable"));
        EXPECT_FALSE(game.device.web->IsBusy());
    });
    EXPECT_THAT(Cache(), IsEmpty());
}

TEST_F(BundlesTest, AFailedManifestIsReportedTwiceAndAFetchedOneIsKept) {
    server.SetFault(Live + "Android", Fault::ServerError);
    server.SetFault(Live + "PreferenceData.csv", Fault::Silence);
    Online([this](TestGame& game) {
        // The manifest fetch inside Online has already failed and left the first two reports. The
        // silent server then runs into the limit of 0.2 and adds the third.
        Finish(game, Manager().PreferenceDataLoad(noteError, 0.2f));
        server.SetFault(Live + "Android", Fault::None);
        FetchManifest(game);
        server.SetFault(Live + "Android", Fault::ServerError);
        // Fails on the server's side if it asks at all, yet adds no report, and the manifest
        // fetched before stays in place.
        FetchManifest(game);
        EXPECT_TRUE(Manager().AssetBundleManifest());
        EXPECT_THAT(reports, ElementsAre("Manifest Download Fail", "FilesizeInfo Download Fail", "Time Out"));
    });
}

TEST_F(BundlesTest, APreferenceBodyThatIsNotTheTableIsAFailedFetch) {
    // A null message marks a body that is the table. Column order does not matter, and a header
    // without rows is accepted.
    const std::pair<std::string, const char*> bodies[] = {
        {"<!DOCTYPE html><html><body>Please sign in</body></html>", "Not the preference table"},
        {"<html>\n<head><title>502 Bad Gateway</title></head>\n", "Not the preference table"},
        {"Value,Key\ntext,text\nMIN_VERSION,1.0.0\n", nullptr},
        {"Key,Value\n", nullptr},
    };
    for (const auto& body : bodies) {
        SCOPED_TRACE(body.first);
        WriteFile(content / Live / "PreferenceData.csv", body.first);
        const bool isTable = body.second == nullptr;
        // Both branches need one common type, hence the explicit matcher on the first.
        const testing::Matcher<Names> told =
            isTable ? testing::Matcher<Names>(IsEmpty()) : ElementsAre(testing::StartsWith(body.second));
        // Each body gets a process of its own, so neither the reports nor a loaded table carry
        // over from the body before.
        Launch([&](TestGame& game) {
            Finish(game, Manager().PreferenceDataLoad(noteError, 15));
            EXPECT_THAT(reports, told);
            EXPECT_EQ(PreferenceDataUtility::PreferenceData != nullptr, isTable);
        });
    }
}

TEST_F(BundlesTest, NoNameReachesOutsideTheCache) {
    // A real bundle, so following the name out of the cache folder would succeed and show. The
    // list names it too, which puts it in the path of the deletion by list.
    WriteFile(data / "precious", ReadFile(content / Live / "sound"));
    WriteFile(data / "bundleInfo.data", R"({"_bundleHashInfo": [{"_bundleName": "../precious"}]})");
    Online([](TestGame&) {
        EXPECT_FALSE(ResourceLoad::IsCached("../precious"));
        EXPECT_FALSE(Manager().Load("../precious"));
        Manager().HashCachingDataDelete();
        Manager().DeleteCachingData("../precious");
    });
    EXPECT_TRUE(std::filesystem::exists(data / "precious"));
}

TEST_F(BundlesTest, AssetsLoadThroughTheFirstVariantAndEveryMissIsNull) {
    // Publish makes the first bundle a dependency of each one, so hair.sd depends on hair.hd.
    bundles = {{"hair.hd", {{"Hair/Bob.txt", "fine"}, {"Hair/Bob/Curl.txt", "curl"}}}, {"hair.sd", {}}};
    Publish();
    WriteFile(data / "Bundle/damaged", "no zip");
    Online([this](TestGame& game) {
        Download(game, {"hair.hd"});
        Names answers;
        const auto note = [&](const std::shared_ptr<TextAsset>& asset) {
            answers.push_back(asset ? asset->text : "null");
        };
        // One null arrives before any step, the other answers during the steps. hair and hair.sd
        // both lead to hair.hd, the first variant and the one downloaded, which gives two fine;
        // absent and the damaged file, asked for twice, give three null.
        for (const char* bundle : {"absent", "hair", "hair.sd", "damaged", "damaged"}) {
            ResourceLoad::LoadAsync<TextAsset>(bundle, "Hair/Bob.txt", note, false);
        }
        EXPECT_THAT(answers, ElementsAre("null"));
        game.Step(5);
        EXPECT_THAT(answers, testing::UnorderedElementsAre("null", "null", "null", "fine", "fine"));
        EXPECT_THAT(Manager().LoadedAssetBundles(), ElementsAre(testing::Key("hair.hd")));

        // Bundle names ignore case, and leaving out the asset name finds Bob. An empty name or an
        // asset of another type gives null.
        EXPECT_EQ(ResourceLoad::Load<TextAsset>("HAIR.HD", std::nullopt, true)->text, "fine");
        EXPECT_FALSE(ResourceLoad::Load<TextAsset>("hair", "", false));
        EXPECT_FALSE(ResourceLoad::Load<AudioClip>("hair", "Hair/Bob.txt", false));
        // Counts Bob.txt and also Curl.txt, which lies in the folder Hair/Bob.
        EXPECT_EQ(ResourceLoad::LoadAll<TextAsset>("hair", "Hair/Bob.txt", false)->size(), 2u);

        Manager().ClearAssetBundleAll();
        // With nothing loaded any more, the dependencies of hair.sd bring in hair.hd, which
        // LoadInternal then finds.
        Finish(game, Manager().LoadAsyncDependencies("hair.sd", noteDone));
        EXPECT_TRUE(Manager().LoadInternal("hair.hd"));
    });
}

TEST_F(BundlesTest, TheDownloadOfEverythingWeighsItsProgressBySize) {
    WriteFile(content / Live / "DownloadList.csv", "index,assetBundleName\nint,text\n1,Sound\n2,CSVData\n");
    Online([this](TestGame& game) {
        Download(game, {"sound"});
        Finish(game, Manager().DownloadListDataLoad(noteError, 15));
        // Both listed names match in spite of their capitals. sound is already cached, so just the
        // 512 published for csvdata remain.
        EXPECT_EQ(Manager().GetDownloadResourcesSize(), "512 Bytes");

        std::map<std::string, float> lastRates;
        const auto progress = [&](int, int, float rate, const std::string& name) { lastRates[name] = rate; };
        Finish(game, Manager().DefaultBundleDownLoad(0, progress, {}, noteError, {}));
        // The rate runs over the whole download: the hats end at 512 of 1024, or 0.5, and csvdata
        // at 1. The hats are fetched although the list does not name them, and the cached sound is
        // skipped.
        EXPECT_THAT(lastRates, ElementsAre(testing::Pair("csvdata", 1), testing::Pair("parts/my hats", 0.5f)));
        EXPECT_FALSE(Manager().IsDownloadBundle());
    });
}

TEST_F(BundlesTest, TheWorkerThreadChecksWhatItStoresToo) {
    server.SetFault(Live + "parts/my hats", Fault::WrongBody);
    Online([this](TestGame& game) {
        // Started by hand instead of through Finish, so that the busy flag can be read while the
        // thread is at work.
        const RoutineHandle download = CommonUtility::StartRoutine(
            Manager().BundleDownLoadListThread({"sound", "parts/my hats", "csvdata"}, noteError, noteDone));
        EXPECT_TRUE(Manager().IsThreadDownLoading());
        while (download.IsRunning()) game.Step();
        EXPECT_FALSE(Manager().IsThreadDownLoading());
        // Unlike the download on the main thread, this one calls done even after a failure, and
        // before the mismatch is told.
        EXPECT_THAT(reports, ElementsAre("done", "Hash Mismatch : parts/my hats"));
        EXPECT_TRUE(ResourceLoad::IsCached("Sound"));
    });
    EXPECT_EQ(Cache(), Published({"sound"}));
}

}  // namespace
}  // namespace Lumo
