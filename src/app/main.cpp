/*
 * Plays the game from the command line and turns an exception into a line on stderr and an exit
 * status: 2 for a `ConfigError`, 1 for the others.
 */
#include <fmt/format.h>

#include <random>

#include "app/Game.h"
#include "app/Options.h"
#include "platform/desktop/DesktopDevice.h"

namespace {

constexpr int FailureStatus = 1;
constexpr int UsageStatus = 2;

void Play(const Lumo::Options& options) {
    Platform::Config config = Platform::Config::Defaults();
    if (!options.configFile.empty()) config.Overlay(options.configFile);
    Platform::DesktopDevice device(config, {.name = "Corvane", .dataFolder = options.dataFolder, .size = options.size});
    // The game is a temporary that ends with this statement, so it is gone before the device it
    // refers to.
    Lumo::Game(device, {.seed = std::random_device()()}).Run();
}

int Fail(const std::exception& error, int status) {
    fmt::print(stderr, "corvane: {}\n", error.what());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (const std::optional<Lumo::Options> options = Lumo::Options::Parse(argc, argv)) Play(*options);
        return 0;
    } catch (const Platform::ConfigError& error) {
        // This handler must precede the general one, which would also match a `ConfigError`.
        return Fail(error, UsageStatus);
    } catch (const std::exception& error) {
        return Fail(error, FailureStatus);
    }
}
