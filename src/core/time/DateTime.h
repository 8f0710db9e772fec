#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/time/TimeSpan.h"

namespace Lumo {

enum class DateTimeKind { Unspecified, Utc, Local };

/// A date and time of day as a wall clock shows it, in ticks since the start of year 1.
/// Arithmetic and comparison look at the ticks alone, and results stay within the years 1 to 9999.
class DateTime {
public:
    /// The earliest date, which stands for "never".
    DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    /// The device's local time.
    static DateTime Now();
    /// Reads "2027-03-01" (also with / or .), "2027-03-01 18:30[:00]" (also with T), or a time of day alone as today's.
    static std::optional<DateTime> Parse(std::string_view text);

    /// The packed value of the save files: the kind in the top two bits, and a local time as its moment in UTC.
    int64_t ToBinary() const;
    static DateTime FromBinary(int64_t packed);

    int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    /// Whole days since the start of year 1.
    int64_t DayNumber() const { return _ticks / TimeSpan::TicksPerDay; }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(_ticks - other._ticks); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

    /// By a pattern such as "yyyy-MM-dd_HH-mm-ss"; without one, as the player's language writes a date and time.
    std::string ToString(std::string_view pattern = {}) const;

private:
    static DateTime LocalTimeAt(int64_t utcTicks);
    TimeSpan UtcOffset() const;

    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
    /// The offset in force where this value came from. It tells the two runs of a repeated hour apart.
    TimeSpan _likelyOffset;
};

}  // namespace Lumo
