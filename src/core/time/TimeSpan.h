/*
 * Holds a signed span of time as one tick count and converts it to and from days, hours, minutes
 * and seconds. The `From` methods go through `Of`, which limits the result; the tick constructor
 * and the operators work on the raw count without a limit.
 */
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>

namespace Lumo {

/// A length of time, counted in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
    static constexpr TimeSpan FromDays(double days) { return Of(days, TicksPerDay); }
    static constexpr TimeSpan FromHours(double hours) { return Of(hours, TicksPerHour); }
    static constexpr TimeSpan FromMinutes(double minutes) { return Of(minutes, TicksPerMinute); }
    static constexpr TimeSpan FromSeconds(double seconds) { return Of(seconds, TicksPerSecond); }

    constexpr int64_t Ticks() const { return _ticks; }

    /// The parts of "days.hours:minutes:seconds.milliseconds".
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    // Division and remainder both cut towards zero, so a negative span has negative parts: -90
    // minutes gives -1 hour and -30 minutes.
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    // Defaulting this also supplies `==`, which compares the exact ticks.
    constexpr auto operator<=>(const TimeSpan&) const = default;  // NOLINT(modernize-use-nullptr): no pointer here

private:
    /// Counts come from tables, so they are held to a little more than the calendar's length.
    static constexpr TimeSpan Of(double count, int64_t unit) {
        // The limit comes before the cast because converting a double that int64 can't hold is
        // undefined. 4e18 ticks are about 4.6 million days, and two spans at the limit still add
        // up to 8e18, below the int64 maximum of about 9.2e18.
        return TimeSpan(static_cast<int64_t>(std::clamp(count * static_cast<double>(unit), -4e18, 4e18)));
    }

    int64_t _ticks = 0;
};

}  // namespace Lumo
