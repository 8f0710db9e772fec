/*
 * Writes stamped lines to a file through one reused message buffer. Log calls BeginLine, which
 * opens a file if need be and puts the stamp in the buffer, then adds its text and calls EndLine,
 * which writes and empties it. DebugLog uses the same buffer but ends at the console.
 */
#include "core/log/LogSystem.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

#include "core/text/UStringStreamExtensions.h"
#include "core/time/DateTime.h"
#include "engine/Console.h"
#include "platform/Device.h"
#include "platform/Files.h"

namespace Lumo {

LogSystem& LogSystem::Instance() {
    static LogSystem instance;
    return instance;
}

void LogSystem::Begin(const std::string& fileName, const std::filesystem::path& folder) {
    End();
    const std::filesystem::path parent =
        folder.empty() ? Platform::Device::Current().dataFolder->Path() / "Log" : folder;
    Platform::Files::CreateFolder(parent);
    _output.open(parent / fileName, std::ios::binary | std::ios::trunc);
    if (_output.is_open()) return;
    // Read before the formatting below, which could change errno.
    const std::string reason = std::strerror(errno);
    Engine::Console::Error(fmt::format("[Error] CreateFile Fail / Message : {}: {} / StackTrace : {}",
                                       (parent / fileName).string(), reason, "LogSystem::Begin"));
}

void LogSystem::End() {
    // Assigning a fresh stream closes the file and also drops error flags left by a failed open or
    // write.
    _output = {};
}

bool LogSystem::BeginLine() {
    if (!_output.is_open()) Begin("Log.txt");
    // The line is dropped if the default file cannot be opened; the next one tries again.
    if (!_output.is_open()) return false;
    const DateTime now = DateTime::Now();
    _message.Clear();
    _message.AppendFormat("[{0}/{1}/{2} {3}:{4}:{5}.{6}] ", now.Day(), now.Month(), now.Year(), now.Hour(),
                          now.Minute(), now.Second(), now.Millisecond());
    return true;
}

void LogSystem::EndLine() {
    UStringStreamExtensions::Write(_output, _message.AppendLine());
    // Flushed line by line, so that a sudden end of the program does not lose lines still held in
    // the stream.
    _output.flush();
    _message.Clear();
}

void LogSystem::ShowOnConsole() {
    Engine::Console::Info(_message.ToString());
    _message.Clear();
}

}  // namespace Lumo
