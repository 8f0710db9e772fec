/*
 * Converts between tick counts, calendar dates, typed text, the device's clock and the packed save
 * value. `Now`, and `FromBinary` for local values, go through `LocalTimeAt`, which adds the offset
 * in force at a UTC moment and remembers it. `ToBinary` goes the other way and has `UtcOffset`
 * find that offset again. `Parse` drives a `DateScanner`, whose methods consume the front of one
 * remaining text, so the order of their calls is the grammar.
 */
#include "core/time/DateTime.h"

#include <chrono>

#include "core/text/TextFormat.h"
#include "platform/Device.h"

namespace Lumo {
namespace {

using TickDuration = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

constexpr int64_t DaysBefore1970 = 719'162;
constexpr int64_t TicksBefore1970 = DaysBefore1970 * TimeSpan::TicksPerDay;
constexpr int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;
constexpr int KindShift = 62;
// Ticks take the low 62 bits. `MaxTicks` is about 3.2e18 and this range about 4.6e18, so the
// values near its top are free to stand for negative ticks.
constexpr int64_t TickRange = int64_t{1} << KindShift;

std::chrono::year_month_day CalendarDay(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

std::chrono::year_month_day CalendarDay(const DateTime& date) {
    return std::chrono::sys_days(std::chrono::days(date.DayNumber() - DaysBefore1970));
}

int64_t TicksOfDay(std::chrono::sys_days day) {
    return (day.time_since_epoch().count() + DaysBefore1970) * TimeSpan::TicksPerDay;
}

TimeSpan OffsetAt(int64_t utcTicks) {
    // Rounding down, not towards zero, puts a moment before 1970 in the second that contains it.
    const auto since1970 = std::chrono::floor<std::chrono::seconds>(TickDuration(utcTicks - TicksBefore1970));
    const auto offset = Platform::Device::Current().clock->UtcOffset(std::chrono::sys_seconds(since1970));
    return TimeSpan(TickDuration(offset).count());
}

/// Takes numbers and separators off the front of a date's text.
struct DateScanner {
    std::string_view Rest;

    bool Separator(std::string_view choices) {
        if (Rest.empty() || choices.find(Rest[0]) == std::string_view::npos) return false;
        Rest.remove_prefix(1);
        return true;
    }

    bool Number(int& number, int lowest, int highest) {
        const size_t digits = std::min(Rest.find_first_not_of("0123456789"), Rest.size());
        // The limit of four digits also keeps `std::stoi` from overflowing.
        if (digits == 0 || digits > 4) return false;
        number = std::stoi(std::string(Rest.substr(0, digits)));
        Rest.remove_prefix(digits);
        return number >= lowest && number <= highest;
    }

    std::optional<DateTime> Day() {
        int year = 0, month = 0, day = 0;
        const bool read =
            Number(year, 1, 9999) && Separator("-/.") && Number(month, 1, 12) && Separator("-/.") && Number(day, 1, 31);
        // The range 1 to 31 alone would let 2027-02-30 through, and the constructor would carry it
        // over to 2 March.
        if (!read || !CalendarDay(year, month, day).ok()) return std::nullopt;
        return DateTime(year, month, day);
    }

    std::optional<TimeSpan> TimeOfDay() {
        int hour = 0, minute = 0, second = 0;
        if (!Number(hour, 0, 23) || !Separator(":") || !Number(minute, 0, 59)) return std::nullopt;
        if (Separator(":") && !Number(second, 0, 59)) return std::nullopt;
        return TimeSpan::FromSeconds(hour * 3600 + minute * 60 + second);
    }
};

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : _ticks(std::clamp<int64_t>(ticks, 0, MaxTicks)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(
          TicksOfDay(CalendarDay(year, month, day)) + (hour * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond,
          kind) {}

DateTime DateTime::Now() {
    const auto since1970 = Platform::Device::Current().clock->Now().time_since_epoch();
    return LocalTimeAt(TicksBefore1970 + std::chrono::floor<TickDuration>(since1970).count());
}

DateTime DateTime::LocalTimeAt(int64_t utcTicks) {
    const TimeSpan offset = OffsetAt(utcTicks);
    DateTime local(utcTicks + offset.Ticks(), DateTimeKind::Local);
    local._likelyOffset = offset;
    return local;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    DateScanner scanner{text.substr(0, text.find_last_not_of(' ') + 1)};

    // The first colon is at index 1 in "9:05" and 2 in "18:30", but at 13 in "2027-03-01 18:30".
    // Without a colon, `npos` is larger still.
    const bool timeAlone = text.find(':') <= 2;
    // Rebuilding from the ticks drops the Local kind, so both forms of text give an Unspecified
    // value.
    const std::optional<DateTime> day = timeAlone ? DateTime(Now().Date().Ticks()) : scanner.Day();
    if (!day || scanner.Rest.empty()) return day;
    if (!timeAlone && !scanner.Separator(" T")) return std::nullopt;

    const std::optional<TimeSpan> time = scanner.TimeOfDay();
    if (!time || !scanner.Rest.empty()) return std::nullopt;
    return *day + *time;
}

TimeSpan DateTime::UtcOffset() const {
    const TimeSpan before = OffsetAt(_ticks - TimeSpan::TicksPerDay);
    // An offset is right if the UTC moment it leads to has that same offset. Say the clocks go
    // from +2 h to +1 h at 01:00 UTC: 02:30 then fits both 00:30 UTC and 01:30 UTC. A remembered
    // +1 h is tried first and picks the second run; with nothing remembered, the offset of the day
    // before picks the first.
    for (const TimeSpan offset : {_likelyOffset, before, OffsetAt(_ticks + TimeSpan::TicksPerDay)}) {
        if (OffsetAt(_ticks - offset.Ticks()) == offset) return offset;
    }
    // The clocks skipped this time of day; it comes back moved on by the gap.
    return before;
}

int64_t DateTime::ToBinary() const {
    int64_t ticks = _ticks;
    if (_kind == DateTimeKind::Local) ticks -= UtcOffset().Ticks();
    // Midnight at the start of year 1 with an offset of +9 h is -9 h in UTC. It is stored as 2^62
    // ticks less 9 h, which `FromBinary` knows as negative because it lies within a day of the
    // top.
    if (ticks < 0) ticks += TickRange;
    return static_cast<int64_t>(static_cast<uint64_t>(_kind) << KindShift) | ticks;
}

DateTime DateTime::FromBinary(int64_t packed) {
    int64_t ticks = packed & (TickRange - 1);
    const uint64_t kind = static_cast<uint64_t>(packed) >> KindShift;
    // Kind bits of 2 and 3 are both read as a local time.
    if (kind < static_cast<uint64_t>(DateTimeKind::Local)) return DateTime(ticks, static_cast<DateTimeKind>(kind));
    if (ticks > TickRange - TimeSpan::TicksPerDay) ticks -= TickRange;
    return LocalTimeAt(ticks);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime moved = *this;
    // The span is limited before it is added, so even a huge one can't overflow the sum. Kind and
    // remembered offset carry over from the copy.
    moved._ticks += std::clamp(span.Ticks(), -_ticks, MaxTicks - _ticks);
    return moved;
}

std::string DateTime::ToString(std::string_view pattern) const {
    return TextFormat::ToString(*this, pattern);
}

}  // namespace Lumo
