/*
 * Sets up the content that the test server offers, runs a game against it and reads back what the
 * game stored or asked for. The constructor publishes a default set, and a test may change the
 * bundles and publish again before launching. Each launch runs in a forked child, so files and the
 * exit status are what the parent can judge it by.
 */
#include "tests/delivery/DeliveryTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include "core/CommonUtility.h"
#include "core/GameManager.h"
#include "delivery/bundles/AssetBundleInfo.h"
#include "delivery/bundles/AssetBundleUtility.h"
#include "engine/assets/Bundle.h"
#include "engine/reflect/Coding.h"

namespace Lumo {

using Platform::AsText;
using Testing::ReadFile;
using Testing::WriteFile;

DeliveryTest::DeliveryTest() {
    Publish();
}

void DeliveryTest::Publish(const std::string& preferences, const std::string& platformFolder) const {
    const std::filesystem::path target = content / platformFolder;
    BundleManifest manifest;
    BundleFileInfo sizes;
    for (const auto& [name, assets] : bundles) {
        std::map<std::string, Bytes> files;
        for (const auto& [path, text] : assets) files[AssetBundleUtility::AssetRoot() + path] = Platform::ToBytes(text);
        const Bytes bundle = Bundle::Pack(files);
        WriteFile(target / name, AsText(bundle));
        // The hash is taken from the packed bytes, so a body served unchanged passes the check.
        // The size below is a flat 512, whatever the bundle weighs, which keeps sums easy to
        // predict.
        manifest.Add({name, BundleHash128::Of(bundle), {bundles.front().first}});
        sizes._bundleFileinfoList.push_back({name, 512});
    }
    WriteFile(target / "Android", AsText(manifest.Pack()));
    WriteFile(target / "bundlefileInfo.data", Write(sizes).ToJson());
    // The extra preferences are appended as they are, so they must be complete Key,Value lines.
    WriteFile(target / "PreferenceData.csv",
              "Key,Value\ntext,text\nTEST_TYPE_A,Type_A\nTEST_TYPE_B,Type_B\nUI_TEST_TYPE_B,UI_Type_B\n" + preferences);
}

void DeliveryTest::Launch(const std::function<void(Testing::TestGame&)>& play) const {
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        EXPECT_NO_THROW({
            Console::SetListener([](Console::Level level, std::string_view text) {
                // An exception that the game catches and logs would otherwise go unnoticed; here
                // it fails the launch.
                EXPECT_NE(level, Console::Level::Exception) << text;
            });
            Testing::TestGame game({.graphics = false, .dataDir = data, .settings = settings}, {.firstScene = ""});
            GameManager::Instance();
            game.Step();
            play(game);
        });
        // _exit runs no exit handlers and flushes nothing, which keeps the rest of the test run in
        // the parent but calls for this flush.
        std::fflush(nullptr);
        _exit(HasFailure());
    }
    // Starts as a failure, so a wait that yields no status fails too. A crash of the child also
    // gives a status other than 0.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "in the launched game";
}

void DeliveryTest::Finish(Testing::TestGame& game, Routine routine) {
    const RoutineHandle handle = CommonUtility::StartRoutine(std::move(routine));
    // Routines advance as the game steps, so waiting means stepping; one that does not end in time
    // fails the test.
    EXPECT_TRUE(game.Until([&] { return !handle.IsRunning(); }));
}

std::map<std::string, std::string> DeliveryTest::Cache() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data / "Bundle")) {
        // Keys are paths below the cache folder, the same form as bundle names, so the result
        // compares directly with Published.
        if (entry.is_regular_file()) files[entry.path().lexically_relative(data / "Bundle")] = ReadFile(entry);
    }
    return files;
}

std::map<std::string, std::string> DeliveryTest::Published(const std::vector<std::string>& names) const {
    std::map<std::string, std::string> files;
    for (const std::string& name : names) files[name] = ReadFile(content / Live / name);
    return files;
}

std::vector<std::string> DeliveryTest::TakeRequests() const {
    std::vector<std::string> files = server.TakeRequests();
    for (std::string& file : files) {
        // The extra character is the leading slash. Paths outside the Live folder keep their full
        // form, so a request to the wrong place stands out.
        if (file.starts_with('/' + Live)) file.erase(0, Live.size() + 1);
    }
    return files;
}

}  // namespace Lumo
