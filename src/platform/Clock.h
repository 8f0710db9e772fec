#pragma once

#include <chrono>

namespace Platform {

/// Real time, untouched by the game's time scale.
class Clock {
public:
    using Instant = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;

    /// Seconds since start-up; never runs backwards.
    virtual double Seconds() const = 0;

    /// The calendar time, in UTC.
    virtual Instant Now() const = 0;

    /// Local time minus UTC at that instant, in the device's time zone.
    std::chrono::seconds UtcOffset(std::chrono::sys_seconds instant) const;
};

}  // namespace Platform
