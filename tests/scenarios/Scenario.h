#pragma once

#include <gtest/gtest.h>

#include "tests/drive/Driver.h"

namespace Drive {

/// A test that plays the real game by script lines. A line that fails ends the test and leaves a screenshot in the
/// build folder's "shots". The game's singletons last as long as the process, so a test starts the game here once;
/// every other start is a child process on the same data folder.
class Scenario : public testing::Test {
protected:
    Scenario();

    /// Plays lines in this process, where the test can look at the game's objects afterwards.
    /// The first use of this or of the next three starts the game with `_options`.
    void Play(std::string_view script);
    /// One command that may fail, and its answer.
    Engine::Value Try(std::string_view command) { return Started().Run(command); }
    Engine::Value Dump() { return Try("dump"); }
    Testing::TestDevice& Device() { return Started().Game().Device(); }

    /// Ends the game of this process, if it runs, and plays a whole further run in a child process with `_options`.
    /// Returns the last answer. Before the first `Play` it prepares what an earlier run leaves behind.
    Engine::Value PlayAnotherRun(std::string_view script);

    const std::filesystem::path& DataFolder() const { return _options.device.dataDir; }
    /// The game of this process, started if it is not yet.
    Driver& Started();

    /// For the test's own files.
    Testing::TemporaryFolder _folder;
    Options _options;

private:
    std::vector<std::string> ChildArguments(const std::filesystem::path& script) const;

    std::unique_ptr<Driver> _driver;
};

}  // namespace Drive
