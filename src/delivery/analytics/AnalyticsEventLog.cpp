/*
 * Forwards named events and the player's test groups to the device's analytics service. The event
 * overloads all end in the one that takes a parameter list, which is the single place where
 * `IsAnalyticsUsable` is checked.
 */
#include "delivery/analytics/AnalyticsEventLog.h"

#include "core/Lumo.h"
#include "platform/Device.h"

namespace Lumo {
namespace {

/// A value without a member, which a save file can hold, goes by its number.
template <class Enum>
std::string NameOf(Enum value) {
    const std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

// Looked up on every call, and dereferenced unchecked, so the current device must have an
// analytics service by then.
Platform::Analytics& Service() {
    return *Platform::Device::Current().analytics;
}

}  // namespace

void AnalyticsEventLog::LogEvent(AnalyticsEvent event) {
    // The member's name is the event's name, so renaming a member of `AnalyticsEvent` changes what
    // the service receives.
    LogEventName(NameOf(event));
}

void AnalyticsEventLog::LogEventName(const std::string& name, const std::vector<Parameter>& parameters) {
    if (IsAnalyticsUsable) Service().LogEvent(name, parameters);
}

void AnalyticsEventLog::LogEventName(const std::string& name, const std::string& parameterName, int value) {
    LogEventName(name, {Parameter{parameterName, int64_t{value}}});
}

void AnalyticsEventLog::LogEventName(const std::string& name, const std::string& parameterName,
                                     const std::string& value) {
    LogEventName(name, {Parameter{parameterName, value}});
}

void AnalyticsEventLog::SetUserProperty(ABTestType testType, UIABTestType uiTestType) {
    Service().SetUserProperty("ABTestType", NameOf(testType));
    Service().SetUserProperty("UIABTestType", NameOf(uiTestType));
}

}  // namespace Lumo
