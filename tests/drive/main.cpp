/*
 * Plays a script from a file or standard input and prints one line of JSON for each command. It
 * reads the options, reserves standard output for the answers, builds the driver and feeds it line
 * by line. The exit code is 0 for a finished run, 1 for a failed command or another error, and 2
 * for bad options or configuration.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/Options.h"
#include "platform/Errors.h"
#include "tests/drive/Driver.h"

namespace {

/// Standard output, kept for the answers alone: whatever else is printed there goes to standard error from now on.
FILE* ReserveOutput() {
    // The duplicate must be made first: dup2 on the next line redirects the original descriptor,
    // and the way to the real output would be lost.
    FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return answers;
}

/// From a file, the first failure ends the run and leaves a screenshot among the shots.
int Play(const Drive::Options& options, const std::filesystem::path& script) {
    const bool isFile = script != "-";
    std::ifstream file(script);
    // Checked before the driver is built, so a wrong path does not cost a start of the game.
    if (isFile && !file) throw Platform::ConfigError("cannot read " + script.string());

    // Must precede the driver, or what the game prints while starting would mix with the answers.
    FILE* answers = ReserveOutput();
    Drive::Driver driver(options);
    int number = 0;
    for (std::string line; std::getline(isFile ? file : std::cin, line);) {
        // Counts blank lines and comments too, so that the number in a failure message is that of
        // the line in the script.
        number++;
        if (!Drive::Driver::IsCommand(line)) continue;
        const Engine::Value answer = driver.Run(line);
        fmt::print(answers, "{}\n", answer.ToJson());
        // A program that talks to the driver through pipes may wait for this answer before it
        // sends its next command; a buffered answer would leave both waiting.
        std::fflush(answers);
        // A failure from standard input is told in the answer alone, and the run goes on.
        if (answer["ok"].AsBool() || !isFile) continue;

        // A script "login.txt" leaves "login-failure.png".
        const auto picture = Drive::Driver::ShotsFolder() / (script.stem().string() + "-failure.png");
        fmt::print(stderr, "{}:{}: {} (see {})\n", script.string(), number, answer["error"].AsText(), picture.string());
        // The answer is ignored: if the picture fails too, the first failure is already printed
        // and the exit code stays 1.
        driver.Run("shot " + picture.string());
        return 1;
    }
    return 0;
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): only running out of memory escapes, and that may end a tool.
int main(int argc, char** argv) {
    Drive::Options options;
    std::string size = "720x1280", script;
    CLI::App program("Plays Corvane off screen from a script, one command a line. See docs/DRIVER.md.");
    try {
        program.add_option("--data-dir", options.device.dataDir, "The data folder; by default a temporary one");
        program.add_option("--config", options.device.configFile, "A YAML file laid over the default settings");
        program.add_option("--size", size, "The screen in pixels")->capture_default_str();
        program.add_option("--now", options.device.now, "The local time at the start")->capture_default_str();
        program.add_option("--seed", options.game.seed, "Seeds the game's chance and the monkey")
            ->capture_default_str();
        program.add_option("--scene", options.game.firstScene, "The scene to begin with")->capture_default_str();
        program.add_option("script", script, "A file, or - for standard input")->required();
        program.parse(argc, argv);
        // The size can be parsed only after the command line has filled the string.
        options.device.size = Lumo::Options::ParseSize(size);
        return Play(options, script);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help, for which exit prints the text and returns 0; its other
        // codes are folded into 2.
        return program.exit(error) == 0 ? 0 : 2;
    } catch (const Platform::ConfigError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
