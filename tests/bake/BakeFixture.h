/*
 * Gives each bake test a temporary folder with a project, a build output and a cache. A test
 * writes its inputs with Source, bakes through BakeWith, then looks at the output with Baked and
 * IsBaked. Inputs, cache and output stay between bakes of one test, so a second bake shows what
 * the step reuses.
 */
#pragma once

#include <gtest/gtest.h>

#include "bake/frame/Step.h"
#include "tests/support/TemporaryFolder.h"

namespace Bake {

/// A project, a build folder and a cache of a test's own.
class BakeFixture : public testing::Test {
protected:
    void Source(const std::string& path, std::string_view text) { Testing::WriteFile(_folder / path, text); }
    std::string Baked(const std::string& path) const { return Testing::ReadFile(_settings.build / path); }
    bool IsBaked(const std::string& path) const { return std::filesystem::exists(_settings.build / path); }

    /// Runs one step and returns what it complained of.
    std::string BakeWith(const std::function<void(Step&)>& plan) {
        testing::internal::CaptureStderr();
        Step step(_settings);
        plan(step);
        const bool succeeded = step.Finish();
        std::string errors = testing::internal::GetCapturedStderr();
        // A step must fail exactly when it has printed something, so a silent failure and a
        // complaint from a successful bake both fail the test.
        EXPECT_EQ(succeeded, errors.empty());
        return errors;
    }

    // Must be declared before _settings, whose initialisers build their paths from it.
    Testing::TemporaryFolder _folder;
    Step::Settings _settings{.name = "test",
                             .project = _folder.Path(),
                             .build = _folder / "build",
                             .cache = _folder / "cache",
                             .code = {{"src/engine/reflect/Value.cpp", "1"},
                                      {"src/engine/scene/SceneCompiler.cpp", "1"},
                                      {"tools/bake/scenes/ScenesStep.cpp", "1"}}};
};

}  // namespace Bake
