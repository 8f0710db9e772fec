/*
 * Pins down what a text builder of fixed capacity writes, what it refuses, and how the log turns
 * entries into files and console lines. The text cases give each UString an explicit capacity and
 * compare what it holds afterwards. The logging cases run on a TestDevice, whose data folder and
 * clock they control and read back.
 */
#include "core/text/UString.h"

#include <gmock/gmock.h>

#include <sstream>

#include "core/log/CommonDebug.h"
#include "core/log/CommonLog.h"
#include "core/log/LogSystem.h"
#include "core/text/UStringStreamExtensions.h"
#include "engine/Console.h"
#include "tests/support/TestDevice.h"

namespace Lumo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(UString, WritesValuesWithItsOwnDigits) {
    // 0.1f stays short while 3.14f shows the exact value of the nearest float, so neither a
    // shortest form nor a full expansion alone satisfies both rows. Negative zero loses its sign.
    const std::pair<UString::Object, const char*> cases[] = {
        {0, "0"},
        {int8_t{-128}, "-128"},
        {INT64_MIN, "-9223372036854775808"},
        {UINT64_MAX, "18446744073709551615"},
        {2.f, "2.0"},
        {0.1f, "0.1"},
        {-0.25, "-0.25"},
        {-0.0, "0.0"},
        {3.14f, "3.1400001049041748046875"},
        {-INFINITY, "-Infinity"},
        {NAN, "NaN"},
        {true, "True"},
        {nullptr, "null"},
        {'x', "x"},
        {"안녕", "안녕"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(UString(40).Append(value).ToString(), text);
}

TEST(UString, FillsOnlyPlainPlaceholders) {
    EXPECT_EQ(UString(40).AppendFormat("{0}+{1}={2}", 1, 2, 3).ToString(), "1+2=3");
    // Doubled braces are no escape: the inner {0} is filled and the outer pair stays. {0:X}
    // carries a format and {1} has no argument, so both remain as typed.
    EXPECT_EQ(UString(40).AppendFormat("{}! {{0}} {0:X} {1}", "a").ToString(), "a! {a} {0:X} {1}");
    EXPECT_EQ(UString(40).AppendFormat("{0}").ToString(), "{0}");
}

TEST(UString, APieceThatDoesNotFitIsNotWritten) {
    UString text(u"abc", 5);
    text + "de";
    // The text is full at five characters, so a sixth makes 6 > 5. The later comparison shows that
    // neither refused call changed anything.
    EXPECT_THAT([&] { text.Append('f'); }, ThrowsMessage<std::out_of_range>(StrEq("Out of capacity. 6 > 5")));
    EXPECT_THROW(text.Set(u'x', 0), std::out_of_range);
    EXPECT_EQ(text.ToString(), "abcde");

    text.Clear();
    EXPECT_THROW(text.AppendFormat("ab{0}", 1234), std::out_of_range);
    // The literal "ab" was written before 1234 failed to fit, and no digit of it follows. The
    // zeros show that Clear also wiped the old "cde".
    EXPECT_EQ(text.UnsafeText(), std::u16string(u"ab\0\0\0", 5));

    StructArray<int> three(3, 1, 2, 3);
    // Neither 5 nor 9 is an index of three elements, yet Set returns quietly, whereas reading
    // index 3 throws.
    three.Set(5, 9);
    EXPECT_THAT([&] { three[3]; }, ThrowsMessage<std::out_of_range>(StrEq("3 > 3")));
}

TEST(UString, StreamingKeepsASurrogatePairThatStraddlesTwoChunks) {
    std::string original;
    // Each of these is one UTF-16 unit, so the halves of the pair land at units 340 and 341.
    // Converting chunks separately would break the pair if one ended between them.
    for (int i = 0; i < 340; ++i) original += "한";
    original += "👗" + std::string(700, 'x');
    std::ostringstream stream;
    UStringStreamExtensions::Write(stream, UString(2000).Append(original));
    EXPECT_EQ(stream.str(), original);
}

TEST(Logging, AFileStartsEmptyAndStaysInItsFolder) {
    Testing::TestDevice device({.graphics = false, .now = "2024-04-03 09:15:00"});
    const std::filesystem::path folder = device.dataFolder->Path() / "Log";
    Testing::WriteFile(folder / "Log.txt", std::string(500, 'x'));
    LogSystem::Instance().Log("one {0}");
    device.Time().Advance(0.007);
    LogSystem::Instance().Log("{0} of {1}", 2, "two");
    // The slashes become underscores, so the name cannot lead out of the folder.
    CommonLog::SetSN("/../../x");
    CommonDebug::Close();
    // Seven milliseconds print as .7 because no part of the time is padded. The day comes before
    // the month.
    EXPECT_EQ(Testing::ReadFile(folder / "Log.txt"), "[3/4/2024 9:15:0.0] one {0}\n[3/4/2024 9:15:0.7] 2 of two\n");
    EXPECT_TRUE(std::filesystem::exists(folder / "Qzt_log_(_.._.._x).txt"));
}

TEST(Logging, TheConsoleGetsTaggedValuesAndFailures) {
    Testing::TestDevice device({.graphics = false});
    std::vector<std::string> lines;
    const auto earlier = Engine::Console::SetListener([&](auto, std::string_view text) { lines.emplace_back(text); });
    CommonDebug::Logs({1, "a", true});
    // /dev/null is not a directory, so no file can be created below it.
    const LogSystem unwritable("x.txt", "/dev/null/none");
    // The listener refers to the local lines, so it must be gone before they are.
    Engine::Console::SetListener(earlier);
    EXPECT_THAT(lines, ElementsAre(EndsWith("]1 a True"), testing::StartsWith("[Error] CreateFile Fail")));
}

}  // namespace
}  // namespace Lumo
