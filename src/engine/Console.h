#pragma once

#include <functional>
#include <string_view>

/// Messages for the developer, written to standard error.
namespace Engine::Console {

enum class Level { Information, Warning, Error, Exception };

void Write(Level level, std::string_view text);
inline void Info(std::string_view text) {
    Write(Level::Information, text);
}
inline void Warning(std::string_view text) {
    Write(Level::Warning, text);
}
inline void Error(std::string_view text) {
    Write(Level::Error, text);
}
/// Inside a catch block: writes the exception being handled, at the exception level.
void ReportCaught();

/// Receives the messages in place of standard error. Returns the listener it replaces.
using Listener = std::function<void(Level, std::string_view)>;
Listener SetListener(Listener listener);

/// Runs `step`. An exception that leaves it is reported and ends that step only.
template <class Step>
void Guard(Step&& step) {
    try {
        step();
    } catch (...) {
        ReportCaught();
    }
}

}  // namespace Engine::Console
