/*
 * Asks the C library for the device's UTC offset, rereading the time zone first; a failed
 * conversion counts as zero.
 */
#include "platform/Clock.h"

#include <ctime>

namespace Platform {

std::chrono::seconds Clock::UtcOffset(std::chrono::sys_seconds instant) const {
    const std::time_t seconds = instant.time_since_epoch().count();
    std::tm local{};
    tzset();
    return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

}  // namespace Platform
