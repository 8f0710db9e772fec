/*
 * Turns events and user properties into JSON records, stamps each with the clock's time and
 * appends it as one line to a file. Both kinds pass through Append, which also moves a full file
 * aside.
 */
#include "platform/desktop/FileAnalytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Clock.h"

namespace Platform {

void FileAnalytics::CheckDependencies(std::function<void(ErrorText)> answer) {
    answer(std::ofstream(_file, std::ios::app) ? "" : "cannot write " + _file.string());
}

void FileAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    nlohmann::json record{{"event", name}};
    for (const Parameter& parameter : parameters) {
        // The visitor is generic, so a value keeps its own JSON type. Of two parameters with one
        // name the later wins.
        std::visit([&](const auto& value) { record["parameters"][parameter.name] = value; }, parameter.value);
    }
    Append(std::move(record));
}

void FileAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Append({{"property", name}, {"value", value}});
}

void FileAnalytics::Append(nlohmann::json record) const {
    record["time"] = std::chrono::system_clock::to_time_t(_clock.Now());
    // With `replace`, invalid UTF-8 becomes a replacement character; the default handler would
    // throw.
    const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_file, error);
    // With a limit of 524288, a file of 524200 bytes and a line of 100 is renamed first. A missing
    // file sets `error` and skips this.
    if (!error && size + line.size() > _sizeLimit) std::filesystem::rename(_file, _file.string() + ".old", error);
    std::ofstream(_file, std::ios::app) << line;
}

}  // namespace Platform
