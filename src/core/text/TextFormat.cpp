/*
 * Fills placeholders in a text and writes single values, with ICU supplying the separators, names
 * and date order of the current locale. Fill scans for braces and hands each candidate to
 * FillPlaceholder, which splits it, picks the argument and calls the writer for the type it holds.
 * An empty optional means that the format does not fit; Fill then keeps the source text, while
 * ToString falls back to the plain form. The locale is one static value that SetLocale replaces
 * for later calls.
 */
#include "core/text/TextFormat.h"

#include <fmt/format.h>
#include <unicode/decimfmt.h>
#include <unicode/smpdtfmt.h>

#include <charconv>
#include <memory>
#include <optional>

namespace Lumo {
namespace {

using Text = std::optional<std::string>;

// Also bounds digit counts and argument indices: {0,500} is refused and stays in the text.
constexpr int MaxWidth = 99;

icu::Locale& CurrentLocale() {
    static icu::Locale locale("en");
    return locale;
}

std::string Narrow(const icu::UnicodeString& text) {
    std::string narrow;
    return text.toUTF8String(narrow);
}

icu::UnicodeString Widen(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

/// A whole number of at most two digits.
std::optional<int> SmallNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number >= -MaxWidth && number <= MaxWidth ? std::optional(number) : std::nullopt;
}

template <class Number>
Text ByNumberPattern(Number number, std::string_view pattern) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(CurrentLocale(), status);
    icu::DecimalFormat format(Widen(pattern), symbols, status);
    if (U_FAILURE(status)) return std::nullopt;
    // ICU rounds halves to even by default; with this, 2.5 under the pattern "0" comes out as 3,
    // not 2.
    format.setRoundingMode(icu::NumberFormat::kRoundHalfUp);
    icu::UnicodeString text;
    return Narrow(format.format(number, text));
}

std::string Decimals(int count) {
    return count > 0 ? "." + std::string(count, '0') : "";
}

template <class Number>
Text WriteNumber(Number number, std::string_view format) {
    if (format.empty()) return fmt::to_string(number);
    const std::optional<int> digits = SmallNumber(format.substr(1));
    // An empty optional compares less than 0, so a letter followed by anything but a small count
    // goes on to the pattern check. A letter alone takes its default: in English, N1 writes
    // 1234.56 as 1,234.6 and N as 1,234.56.
    if (format.size() == 1 || digits >= 0) {
        switch (format[0]) {
            case 'N':
            case 'n': return ByNumberPattern(number, "#,##0" + Decimals(digits.value_or(2)));
            case 'F':
            case 'f': return ByNumberPattern(number, "0" + Decimals(digits.value_or(2)));
        }
        if constexpr (std::integral<Number>) {
            const int width = digits.value_or(1);
            switch (format[0]) {
                case 'D':
                // The minus sign counts towards fmt's width, so a negative number gets one place
                // more: -5 with D3 is -005.
                case 'd': return fmt::format("{:0{}}", number, width + (number < 0));
                case 'X': return fmt::format("{:0{}X}", number, width);
                case 'x': return fmt::format("{:0{}x}", number, width);
            }
        }
    }
    if (format.find_first_not_of("#0,.%") != std::string_view::npos) return std::nullopt;
    // ICU would otherwise write the decimal point even after a whole number.
    if (format.ends_with('.')) format.remove_suffix(1);
    return ByNumberPattern(number, format);
}

/// Two quotes in a row would mean an apostrophe, so neighbouring literals share one pair.
void AppendQuoted(std::string& pattern, std::string_view literal) {
    if (literal.empty()) return;
    if (pattern.ends_with('\'')) {
        // Reopens the last literal: '-' followed by T becomes '-T'.
        pattern.pop_back();
    } else {
        pattern += '\'';
    }
    pattern.append(literal) += '\'';
}

/// ICU writes weekdays, fractions and AM/PM with other letters, and wants every literal letter quoted.
std::string IcuDatePattern(std::string_view pattern) {
    std::string result;
    while (!pattern.empty()) {
        const char letter = pattern[0];
        size_t run = std::min(pattern.find_first_not_of(letter), pattern.size());
        if (letter == '\'') {
            // A quote that is never closed takes the rest of the pattern as its literal.
            const size_t close = std::min(pattern.find('\'', 1), pattern.size());
            AppendQuoted(result, pattern.substr(1, close - 1));
            run = std::min(close + 1, pattern.size());
        } else if (letter == 'd' && run >= 3) {
            // Three or more are the weekday's name, one or two the day of the month: ddd d MMM
            // becomes EEE' 'd' 'MMM.
            result.append(run, 'E');
        } else if (letter == 'f') {
            result.append(run, 'S');
        } else if (letter == 't') {
            result += 'a';
        } else if (std::string_view("yMdHhms").find(letter) != std::string_view::npos) {
            result.append(run, letter);
        } else {
            AppendQuoted(result, pattern.substr(0, run));
        }
        pattern.remove_prefix(run);
    }
    return result;
}

// The caller owns the result. A j in a skeleton stands for the locale's own hour form, 12 or 24
// hours; a format not listed here is a pattern, whose order of fields is kept.
icu::DateFormat* NewDateFormat(std::string_view format, UErrorCode& status) {
    const auto bySkeleton = [&](const char* skeleton) {
        return icu::DateFormat::createInstanceForSkeleton(skeleton, CurrentLocale(), status);
    };
    if (format.empty() || format == "G") return bySkeleton("yMdjms");
    if (format == "g") return bySkeleton("yMdjm");
    if (format == "d") return bySkeleton("yMd");
    if (format == "D") return bySkeleton("yMMMMEEEEd");
    if (format == "t") return bySkeleton("jm");
    if (format == "T") return bySkeleton("jms");
    return new icu::SimpleDateFormat(Widen(IcuDatePattern(format)), CurrentLocale(), status);
}

Text Write(const DateTime& date, std::string_view format) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateFormat> writer(NewDateFormat(format, status));
    if (U_FAILURE(status)) return std::nullopt;
    // The ticks are a wall clock's already, so no zone may shift them again.
    writer->setTimeZone(*icu::TimeZone::getGMT());
    // UDate counts milliseconds from 1970, so finer ticks are cut off.
    const int64_t milliseconds = (date - DateTime(1970, 1, 1)).Ticks() / TimeSpan::TicksPerMillisecond;
    icu::UnicodeString text;
    return Narrow(writer->format(static_cast<UDate>(milliseconds), text));
}

Text Write(const std::string& text, std::string_view) {
    return text;
}

Text Write(int64_t number, std::string_view format) {
    return WriteNumber(number, format);
}

Text Write(double number, std::string_view format) {
    return WriteNumber(number, format);
}

Text WriteArgument(const TextFormat::Argument& argument, std::string_view format) {
    return std::visit([&](const auto& held) { return Write(held, format); }, argument.Held);
}

/// Cuts `text` at the first `separator` and returns what stood behind it.
std::optional<std::string_view> CutOff(std::string_view& text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

/// `inside` is what stands between the braces.
Text FillPlaceholder(std::string_view inside, std::initializer_list<TextFormat::Argument> arguments) {
    // The format is cut off first because it may hold commas itself: 0,8:#,##0 gives the format
    // #,##0, then the width 8 and the index 0.
    const std::string_view format = CutOff(inside, ':').value_or("");
    const std::optional<int> width = SmallNumber(CutOff(inside, ',').value_or("0"));
    const std::optional<int> index = SmallNumber(inside);
    if (!width || !index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;

    const Text text = WriteArgument(arguments.begin()[*index], format);
    if (!text) return std::nullopt;
    // Counts UTF-16 units rather than UTF-8 bytes, so a letter such as é takes one place, not two.
    // 42 gets three spaces, in front for a width of 5 and behind for -5.
    const std::string padding(std::max(0, std::abs(*width) - Widen(*text).length()), ' ');
    return *width < 0 ? *text + padding : padding + *text;
}

}  // namespace

// By way of its shortest digits, so that 0.1f is written as 0.1.
TextFormat::Argument::Argument(float number) {
    const std::string digits = fmt::to_string(number);
    std::from_chars(digits.data(), digits.data() + digits.size(), Held.emplace<double>());
}

std::string TextFormat::Fill(std::string_view format, std::initializer_list<Argument> arguments) {
    std::string result;
    while (!format.empty()) {
        // A doubled brace uses two characters and writes one. A placeholder that fails writes only
        // its opening brace, and the scan goes on right behind it, so {a{0} still fills the inner
        // {0}.
        size_t used = format.starts_with("{{") || format.starts_with("}}") ? 2 : 1;
        Text filled;
        if (used == 1 && format[0] == '{') {
            const size_t close = format.find('}');
            if (close != std::string_view::npos) filled = FillPlaceholder(format.substr(1, close - 1), arguments);
            if (filled) used = close + 1;
        }
        result += filled ? std::string_view(*filled) : format.substr(0, 1);
        format.remove_prefix(used);
    }
    return result;
}

std::string TextFormat::ToString(const Argument& value, std::string_view format) {
    const Text text = WriteArgument(value, format);
    return text ? *text : WriteArgument(value, {}).value_or("");
}

void TextFormat::SetLocale(std::string_view locale) {
    // Some locales, such as Thai, default to another calendar and would write other year numbers.
    CurrentLocale() = icu::Locale(fmt::format("{}@calendar=gregorian", locale).c_str());
}

}  // namespace Lumo
