#pragma once

#include <string>

#include "platform/Analytics.h"

namespace Lumo {

/// Hears of the start-up and of scene changes, and reports none of it. Events go through `AnalyticsEventLog`.
class AnalyticsManager {
public:
    using ParameterValue = decltype(Platform::Analytics::Parameter::value);

    static AnalyticsManager& Instance() {
        static AnalyticsManager instance;
        return instance;
    }

    void Init() {}
    void LogCurScene(const std::string& /*sceneName*/) {}
    void LogEvent(const std::string& /*eventName*/) {}
    void LogEvent(const std::string& /*eventName*/, const std::string& /*parameterName*/, const ParameterValue&) {}

    void InitializeAnalytics() { _isInit = true; }
    bool IsInit() const { return _isInit; }

private:
    bool _isInit = false;
};

}  // namespace Lumo
