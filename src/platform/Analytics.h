#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Errors.h"

namespace Platform {

/// The record of what players do.
class Analytics {
public:
    struct Parameter {
        std::string name;
        std::variant<std::int64_t, double, std::string> value;
    };

    virtual ~Analytics() = default;

    /// Answers once, on any thread, with what keeps the service from working; empty when nothing does.
    virtual void CheckDependencies(std::function<void(ErrorText)> answer) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace Platform
