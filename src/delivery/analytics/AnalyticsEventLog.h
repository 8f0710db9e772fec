#pragma once

#include <atomic>

#include "data/Enumerations.h"
#include "delivery/analytics/AnalyticsEvent.h"
#include "platform/Analytics.h"

namespace Lumo {

/// The only road to the analytics service. Events are dropped until the login has found the service usable.
struct AnalyticsEventLog {
    using Parameter = Platform::Analytics::Parameter;

    static void LogEvent(AnalyticsEvent event);
    /// Sends nothing: the game's events are those of the enumeration.
    static void LogEvent(const std::string&) {}

    static void LogEventName(const std::string& name, const std::vector<Parameter>& parameters = {});
    static void LogEventName(const std::string& name, const std::string& parameterName, int value);
    static void LogEventName(const std::string& name, const std::string& parameterName, const std::string& value);

    /// Tells the service the player's groups, whether or not it is usable.
    static void SetUserProperty(ABTestType testType, UIABTestType uiTestType);

    /// Set by the service's check, which may answer on another thread.
    static inline std::atomic<bool> IsAnalyticsUsable = false;
};

}  // namespace Lumo
