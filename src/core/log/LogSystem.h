#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "core/text/UString.h"

namespace Lumo {

/// Writes time-stamped lines to a text file. A writer without a file opens "Log.txt" for its first line.
class LogSystem {
public:
    static LogSystem& Instance();

    LogSystem() = default;
    explicit LogSystem(const std::string& fileName, const std::filesystem::path& folder = {}) {
        Begin(fileName, folder);
    }

    /// Starts that file empty; without a folder, in "Log" in the data folder. A failure is told on the console.
    void Begin(const std::string& fileName, const std::filesystem::path& folder = {});
    void End();

    /// A line of more than 64000 characters throws `std::out_of_range`.
    void Log(const UString::Object& message) { Log("{0}", message); }
    template <class First, class... Rest>
    void Log(std::string_view format, const First& first, const Rest&... rest) {
        if (!BeginLine()) return;
        _message.AppendFormat(format, first, rest...);
        EndLine();
    }

    /// To the console only.
    template <class... Arguments>
    void DebugLog(std::string_view format, const Arguments&... arguments) {
        _message.Clear();
        _message.AppendFormat(format, arguments...);
        ShowOnConsole();
    }

private:
    static constexpr int LineCapacity = 64000;

    bool BeginLine();
    void EndLine();
    void ShowOnConsole();

    UString _message{LineCapacity};
    std::ofstream _output;
};

}  // namespace Lumo
