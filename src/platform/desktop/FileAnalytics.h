#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>

#include "platform/Analytics.h"

namespace Platform {

class Clock;

/// Events as lines of JSON in a file. A full file becomes `<file>.old`, replacing the one before.
class FileAnalytics : public Analytics {
public:
    FileAnalytics(const Clock& clock, std::filesystem::path file, std::size_t sizeLimit = 512 << 10)
        : _clock(clock), _file(std::move(file)), _sizeLimit(sizeLimit) {}

    void CheckDependencies(std::function<void(ErrorText)> answer) override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    void Append(nlohmann::json record) const;

    const Clock& _clock;
    std::filesystem::path _file;
    std::size_t _sizeLimit;
};

}  // namespace Platform
