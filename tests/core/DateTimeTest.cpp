/*
 * Pins down how DateTime counts, clamps, packs and parses times, and how TextFormat fills
 * placeholders. The DateTime tests set the TZ variable and the test device's clock through
 * SetClock, then compare local times with their packed form. Each call replaces both zone and
 * clock, so a value packed in one zone can be read back in another.
 */
#include "core/time/DateTime.h"

#include <gtest/gtest.h>

#include "core/text/TextFormat.h"
#include "tests/support/TestDevice.h"

namespace Lumo {
namespace {

// The top bit marks a local time and the next bit, 1 << 62, a UTC one. Ticks fit below both, so
// the mark can be joined with a plain OR.
constexpr int64_t LocalKind = INT64_MIN;

class DateTimeTest : public testing::Test {
protected:
    void SetClock(const char* zone, const DateTime& utc) {
        setenv("TZ", zone, 1);
        // A tick is 100 nanoseconds, so ten of them make a microsecond.
        device.Time().SetNow(
            Platform::Clock::Instant(std::chrono::microseconds((utc - DateTime(1970, 1, 1)).Ticks() / 10)));
    }

    Testing::TestDevice device{{.graphics = false}};
};

TEST_F(DateTimeTest, TicksCountFromYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1).ToBinary(), 0);
    // 719,162 days lie between year 1 and 1970, at 864,000,000,000 ticks a day.
    EXPECT_EQ(DateTime(1970, 1, 1).ToBinary(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc).ToBinary(), (1LL << 62) + 621'355'968'000'000'000);
    // Sums beyond either end of the range stop at that end instead of wrapping or throwing.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    EXPECT_EQ(DateTime(2027, 1, 1).AddMinutes(9e18).Year(), 9999);
}

TEST_F(DateTimeTest, ALocalTimePacksAsItsMomentInUtc) {
    const std::tuple<const char*, DateTime, DateTime> cases[] = {
        {"Asia/Seoul", {2027, 3, 1, 20}, {2027, 3, 2, 5}},
        {"Asia/Kolkata", {2027, 3, 1, 0}, {2027, 3, 1, 5, 30}},
        {"America/Los_Angeles", {2027, 3, 1, 3}, {2027, 2, 28, 19}},
        // Either side of the hour that spring skips, and both runs of the hour that autumn repeats.
        {"Europe/Berlin", {2027, 3, 28, 0, 59}, {2027, 3, 28, 1, 59}},
        {"Europe/Berlin", {2027, 3, 28, 1, 0}, {2027, 3, 28, 3, 0}},
        {"America/New_York", {2027, 11, 7, 5, 30}, {2027, 11, 7, 1, 30}},
        {"America/New_York", {2027, 11, 7, 6, 30}, {2027, 11, 7, 1, 30}},
    };
    for (const auto& [zone, utc, local] : cases) {
        SCOPED_TRACE(zone + (" at " + utc.ToString()));
        SetClock(zone, utc);
        // The packed form holds UTC ticks, so the two New York cases differ here although both
        // read 1:30 locally. The round trip below shows that a decoded time still knows which of
        // the two it was.
        const int64_t packed = LocalKind | utc.Ticks();
        EXPECT_EQ(DateTime::Now(), local);
        EXPECT_EQ(DateTime::Now().ToBinary(), packed);
        EXPECT_EQ(DateTime::FromBinary(packed), local);
        EXPECT_EQ(DateTime::FromBinary(packed).ToBinary(), packed);
    }
}

TEST_F(DateTimeTest, ALaterTimePacksWithItsOwnOffset) {
    SetClock("Europe/Berlin", {2027, 3, 27, 22});
    // 22:00 UTC is 23:00 in Berlin. Six hours on the wall clock give 05:00, which is already
    // summer time, so it packs as 03:00 UTC.
    const int64_t morning = DateTime::Now().AddHours(6).ToBinary();
    EXPECT_EQ(morning, LocalKind | DateTime(2027, 3, 28, 3).Ticks());
    // 23:00 plus 3.5 hours is 02:30, which spring skips, so it comes back as 03:30.
    EXPECT_EQ(DateTime::FromBinary(DateTime::Now().AddHours(3.5).ToBinary()), DateTime(2027, 3, 28, 3, 30));

    SetClock("Asia/Seoul", {2027, 3, 27, 22});
    EXPECT_EQ(DateTime::FromBinary(morning), DateTime(2027, 3, 28, 12));
}

TEST_F(DateTimeTest, TheEarliestLocalTimeWrapsRoundEastOfUtc) {
    // The sign in Etc zone names is reversed: this one is nine hours ahead of UTC.
    SetClock("Etc/GMT-9", {2027, 1, 1});
    const int64_t packed = DateTime(0, DateTimeKind::Local).ToBinary();
    // Tick 0 less nine hours is negative and wraps to just below 1 << 62, leaving the kind bits
    // intact.
    EXPECT_EQ(packed, LocalKind | ((1LL << 62) - 9 * TimeSpan::TicksPerHour));
    EXPECT_EQ(DateTime::FromBinary(packed), DateTime());
}

TEST_F(DateTimeTest, ParsesOnlyRealDates) {
    EXPECT_EQ(DateTime::Parse(" 2027/3/1T18:30:05 "), DateTime(2027, 3, 1, 18, 30, 5));
    EXPECT_EQ(DateTime::Parse("18:30"), DateTime(2027, 3, 1, 18, 30));
    for (const char* text :
         {"", "2027-13-01", "2027-04-31", "2027-03-01 24:00", "2027-03-01 18", "2027-03-01x", "1:"}) {
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
    }
}

TEST(TextFormat, FillsPlaceholders) {
    EXPECT_EQ(TextFormat::Format("{1} {0} {{{0}}} {2}", "a", true, 0.1f), "True a {a} 0.1");
    // D8 pads the digits to eight without counting the minus sign. A positive width aligns right
    // and a negative one left.
    EXPECT_EQ(TextFormat::Format("{0:n0}|{0:D8}|{1:X}|{1,5}|{1,-5:0000}|", -1234567, 255),
              "-1,234,567|-01234567|FF|  255|0255 |");
    // 12.625 is exact in binary, so 12.63 shows that a tie rounds away from zero.
    EXPECT_EQ(TextFormat::Format("{0:##.##} {0:0.0} {0:0.} {0:F3} {1:##.##}", 12.625, 3.0), "12.63 12.6 13 12.625 3");

    const DateTime date(2027, 3, 1, 18, 5, 9);
    EXPECT_EQ(date.ToString("yyyy-MM-dd_HH-mm-ss"), "2027-03-01_18-05-09");
    // A lone d is the short date, while the quoted d is plain text.
    EXPECT_EQ(TextFormat::Format("{0:d}, {0:ddd h:mm tt}, {0:yy년 MMTZ'd'}", date),
              "3/1/2027, Mon 6:05 PM, 27년 03TZd");
}

TEST(TextFormat, LeavesPlaceholdersThatDoNotFit) {
    // A format that cannot be filled comes back unchanged rather than throwing.
    for (const char* format : {"{1}", "{}", "{name}", "{0", "a } b", "{0:Q}", "{-1}", "{0,999999999}"}) {
        EXPECT_EQ(TextFormat::Format(format, 5), format);
    }
    EXPECT_EQ(TextFormat::Format("{2} { {0}", "{0}"), "{2} { {0}");
}

}  // namespace
}  // namespace Lumo
