/*
 * Tests the frame that runs jobs and caches their results, using a plan that copies text files.
 * Copy bakes once, returns how many jobs ran and leaves the complaints in _errors. A count of 0
 * thus means that the outputs came from earlier work. The tests change inputs, settings, cache or
 * outputs between copies and watch that count.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "bake/frame/Files.h"
#include "tests/bake/BakeFixture.h"

namespace Bake {
namespace {

using testing::HasSubstr;

class StepTest : public BakeFixture {
protected:
    /// Copies each text file with the footer behind it, and returns how many jobs had to work.
    int Copy() {
        std::atomic<int> worked = 0;
        _errors = BakeWith([&](Step& step) {
            for (const std::string& path : step.Files().List("assets", ".txt")) {
                // The path is copied into the job, since the list ends with the loop and the job
                // may run as late as Finish.
                step.Add(path, [&worked, path](Job& job) {
                    // Counted before anything can throw, so failed jobs count too.
                    worked++;
                    const std::string text = job.Read(path);
                    if (text == "bad") throw std::runtime_error("refused");
                    job.Write(DestinationOf(path, "assets"),
                              text + (job.Exists("assets/footer") ? job.Read("assets/footer") : ""));
                });
            }
        });
        return worked;
    }

    std::string _errors;
};

TEST_F(StepTest, WorksAgainOnlyForWhatChanged) {
    Source("assets/a.txt", "a");
    Source("assets/bundles/Extra/b.txt", "b");
    EXPECT_EQ(Copy(), 2);
    // A file of a bundle goes below the bundle's name twice, any other below resources.
    EXPECT_EQ(Baked("bundles/Extra/Extra/b.txt"), "b");
    EXPECT_EQ(Copy(), 0);

    Source("assets/a.txt", "A");
    EXPECT_EQ(Copy(), 1);
    Source("assets/a.txt", "a");
    // The earlier result for this content is still in the cache, so going back needs no work.
    EXPECT_EQ(Copy(), 0);
    EXPECT_EQ(Baked("resources/a.txt"), "a");

    Source("assets/footer", "!");
    EXPECT_EQ(Copy(), 2) << "a file that was looked for and missing is an input too";
    EXPECT_EQ(Baked("resources/a.txt"), "a!");

    // The version of the baking code counts as an input to every job, so both run again.
    _settings.code.begin()->second = "2";
    EXPECT_EQ(Copy(), 2);
}

TEST_F(StepTest, NoticesAChangeInALargeFileWhoseHashItKept) {
    Source("assets/a.txt", std::string(100'000, 'a'));
    Copy();
    EXPECT_EQ(Copy(), 0);
    EXPECT_EQ(Copy(), 0);
    // One byte longer, so the size changes along with the content.
    Source("assets/a.txt", std::string(100'001, 'b'));
    EXPECT_EQ(Copy(), 1);
}

TEST_F(StepTest, RestoresLostOutputsAndServesAnotherBuildFolder) {
    Source("assets/a.txt", "a");
    Copy();
    // Overwrites the output, not the input. The next copy must put it right from the cache without
    // running the job.
    Source("build/resources/a.txt", "scribbled");
    EXPECT_EQ(Copy(), 0);
    EXPECT_EQ(Baked("resources/a.txt"), "a");

    _settings.build = _folder / "other";
    EXPECT_EQ(Copy(), 0);
    EXPECT_EQ(Baked("resources/a.txt"), "a");
}

TEST_F(StepTest, NeverInstallsADamagedCacheFile) {
    Source("assets/a.txt", "a");
    Copy();
    // Spoils the cached output, which is found by the hash of its content.
    Testing::WriteFile(Cache(_settings.cache).FileOf(Hash("a")), "rot");
    // An empty build folder forces the outputs to be fetched from the cache.
    _settings.build = _folder / "other";
    Copy();
    EXPECT_THAT(_errors, HasSubstr("damaged"));
    // After the complaint the job runs again instead of relying on the spoilt file.
    EXPECT_EQ(Copy(), 1);
    EXPECT_EQ(Baked("resources/a.txt"), "a");
}

TEST_F(StepTest, RemovesStaleOutputsOnlyAfterAWholeAndCleanRun) {
    Source("assets/a.txt", "a");
    Source("assets/bundles/Extra/b.txt", "b");
    Copy();
    std::filesystem::remove(_folder / "assets/bundles/Extra/b.txt");

    // A run limited to some jobs cannot tell which other outputs are stale, so b.txt must survive
    // it. The failed runs below must leave it too.
    _settings.only = {"a.txt"};
    Copy();
    _settings.only.clear();
    Source("assets/a.txt", "bad");
    Copy();
    EXPECT_THAT(_errors, HasSubstr("assets/a.txt: refused"));
    EXPECT_EQ(Copy(), 1) << "a failure is not cached";
    EXPECT_TRUE(IsBaked("bundles/Extra/Extra/b.txt"));

    Source("assets/a.txt", "a");
    Copy();
    // The whole bundle folder goes, not just the file in it.
    EXPECT_FALSE(IsBaked("bundles/Extra"));
    EXPECT_TRUE(IsBaked("resources/a.txt"));
}

TEST_F(StepTest, RefusesTwoJobsThatWriteOneFile) {
    const auto plan = [](Step& step) {
        for (const char* name : {"one", "two"}) step.Add(name, [](Job& job) { job.Write("resources/x", "x"); });
    };
    EXPECT_THAT(BakeWith(plan), HasSubstr("resources/x is also written by"));
}

}  // namespace
}  // namespace Bake
