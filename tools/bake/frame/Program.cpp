/*
 * Runs a step from its main: the settings come from the program's own path and a file in the build
 * folder, then plan queues jobs and Finish runs those still waiting.
 */
#include "bake/frame/Program.h"

#include <fmt/format.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "bake/frame/Files.h"

namespace Bake {

namespace {

/// The program is "<build>/bake-<step>", and CMake has left the other two folders in "<build>/bake/folders".
Step::Settings SettingsOfThisProgram() {
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    const std::string name = program.filename();
    std::istringstream lines(ReadFile(program.parent_path() / "bake/folders").value_or(""));
    std::string project, cache;
    if (!std::getline(lines, project) || !std::getline(lines, cache))
        throw std::runtime_error(name + " runs only from its build folder");
    // A variable that is set but empty leaves the cache folder as it was.
    if (const char* chosen = std::getenv("CORVANE_BAKE_CACHE"); chosen && *chosen) cache = chosen;
    // "bake-art" gives the step "art".
    return {
        .name = name.substr(name.find('-') + 1), .project = project, .build = program.parent_path(), .cache = cache};
}

}  // namespace

int RunProgram(int argc, char** argv, const std::function<void(Step&)>& plan, CodeHashes code) {
    try {
        Step::Settings settings = SettingsOfThisProgram();
        settings.code = std::move(code);
        settings.only.assign(argv + 1, argv + argc);
        Step step(std::move(settings));
        plan(step);
        // Failed jobs show here as false. The catch below is for faults outside the jobs, such as
        // in the settings or the plan.
        return step.Finish() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

}  // namespace Bake
