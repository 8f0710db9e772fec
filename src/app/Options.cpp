/*
 * Turns the command line into an `Options` value: CLI11 fills the two paths itself, while the size
 * goes through `ParseSize`.
 */
#include "app/Options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "platform/Errors.h"

namespace Lumo {

std::optional<Options> Options::Parse(int argc, const char* const* argv) {
    Options options;
    CLI::App app("Corvane, a dress-up game. The mouse is a finger, the wheel a pinch, Escape the back key.", "corvane");
    app.add_option("--config", options.configFile, "Settings to lay over config/corvane.yaml")->type_name("FILE");
    app.add_option("--data-dir", options.dataFolder, "Where progress is kept (default: $XDG_DATA_HOME/corvane)")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = ParseSize(text); },
           "The window's size (default: 9:16, to fit the display)")
        ->type_name("WxH");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // `CallForHelp` is itself a `ParseError` in CLI11, so its handler has to stand first, or
        // asking for help would be reported as a mistake.
        fmt::print("{}", app.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw Platform::ConfigError(error.what());
    }
    return options;
}

glm::ivec2 Options::ParseSize(const std::string& text) {
    constexpr int smallest = 64;
    constexpr int largest = 8192;
    glm::ivec2 size;
    char surplus = 0;
    // The final `%c` is there to stay unfilled: "720x1280" converts two fields and passes,
    // "720x1280p" converts three and is refused. The clamp leaves the size unchanged only when
    // both sides are in range, so "720x32" becomes 720x64, differs and is refused.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &surplus) != 2 ||
        size != glm::clamp(size, smallest, largest)) {
        throw Platform::ConfigError(
            fmt::format("--size must be like 720x1280, each side from {} to {}, not '{}'", smallest, largest, text));
    }
    return size;
}

}  // namespace Lumo
