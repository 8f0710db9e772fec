/*
 * Sends each message to one replaceable listener, or to standard error with a prefix for its level
 * while none is set.
 */
#include "engine/Console.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

namespace Engine::Console {
namespace {

Listener& CurrentListener() {
    static auto* listener = new Listener;  // Never freed: destructors of other statics may still write.
    return *listener;
}

}  // namespace

void Write(Level level, std::string_view text) {
    if (CurrentListener()) return CurrentListener()(level, text);
    // Indexed by `Level`, so the order must match the enum.
    static constexpr std::string_view prefixes[] = {"", "warning: ", "error: ", "exception: "};
    fmt::print(stderr, "{}{}\n", prefixes[static_cast<int>(level)], text);
}

void ReportCaught() {
    try {
        // Rethrows to learn the type; with no exception being handled, this ends the program.
        throw;
    } catch (const std::exception& error) {
        Write(Level::Exception, error.what());
    } catch (...) {
        Write(Level::Exception, "of an unknown kind");
    }
}

Listener SetListener(Listener listener) {
    return std::exchange(CurrentListener(), std::move(listener));
}

}  // namespace Engine::Console
