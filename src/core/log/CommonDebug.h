#pragma once

#include <exception>
#include <initializer_list>
#include <string>

#include "core/text/TextFormat.h"
#include "core/text/UString.h"

namespace Lumo {

/// Writes messages to the console behind the time. A `context` names what the message is about.
struct CommonDebug {
    /// The local date and time in square brackets.
    static std::string Tag();

    static void Log(const UString::Object& message, std::string_view context = {});
    static void LogWarning(const UString::Object& message, std::string_view context = {});
    static void LogError(const UString::Object& message, std::string_view context = {});
    /// With a class's name in bold, all in a colour.
    static void Log(std::string_view typeName, std::string_view text, std::string_view color);
    template <class... Arguments>
    static void Logf(std::string_view format, const Arguments&... arguments) {
        Log(TextFormat::Format(format, arguments...));
    }
    /// The values with a blank between them. Several of them may take 200 characters in all.
    static void Logs(std::initializer_list<UString::Object> values);
    /// Without the time.
    static void LogException(const std::exception& exception, std::string_view context = {});

    /// The console keeps nothing, so this does nothing.
    static void ClearConsole() {}
    /// Closes the log files.
    static void Close();
};

}  // namespace Lumo
