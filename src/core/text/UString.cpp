/*
 * Builds text as UTF-16 in a buffer whose size is fixed at construction; it throws rather than
 * grow. Append picks a Write by the value's type, and the writers end in Set or in the UTF-8
 * conversion, which both check the room before they write. The text ends at _length, not at a
 * terminator. AppendFormat writes piece by piece, so what came before a failure stays in the
 * buffer.
 */
#include "core/text/UString.h"

#include <fmt/format.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cmath>

namespace Lumo {
namespace {

constexpr UChar32 ReplacementCharacter = 0xFFFD;

std::string_view View(const fmt::format_int& digits) {
    return {digits.data(), digits.size()};
}

/// Returns how many UTF-16 units `text` takes, and writes them when `capacity` allows.
int Widen(std::string_view text, char16_t* destination, int capacity) {
    // With no room given, ICU still reports the needed length, so its overflow status is left
    // unread. Invalid bytes become the replacement character.
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(destination, capacity, &length, text.data(), static_cast<int32_t>(text.size()),
                         ReplacementCharacter, nullptr, &status);
    return length;
}

template <class Arguments>
void Fill(UString& builder, std::string_view format, const Arguments& arguments, size_t count) {
    size_t literal = 0;
    for (size_t open = format.find('{'); open != std::string_view::npos; open = format.find('{', open + 1)) {
        size_t close = open + 1;
        size_t number = 0;
        for (; close < format.size() && format[close] >= '0' && format[close] <= '9'; ++close) {
            // Clamping to the count keeps long runs of digits from overflowing: with 2 arguments,
            // {99999} stays at 2 and is refused below.
            number = std::min(number * 10 + (format[close] - '0'), count);
        }
        // The start of the literal is not moved, so refused braces go out with the next literal
        // text: {x}{0} writes {x}, then the value.
        if (close == format.size() || format[close] != '}' || number >= count) continue;
        builder.Append(format.substr(literal, open - literal)).Append(arguments[static_cast<int>(number)]);
        literal = close + 1;
    }
    builder.Append(format.substr(literal));
}

}  // namespace

UString::UString(int capacity) : _buffer(capacity, u'\0') {}

UString::UString(std::u16string_view source, int capacity) : UString(capacity) {
    Write(source);
}

std::string UString::ToString() const {
    std::string text;
    // A read-only alias of the buffer; false says that the text need not be terminated, as a full
    // buffer has no place for that.
    return icu::UnicodeString(false, _buffer.data(), _length).toUTF8String(text);
}

void UString::Clear() {
    std::fill_n(_buffer.begin(), _length, u'\0');
    _length = 0;
}

void UString::Set(std::u16string_view source, int sourceOffset, int destinationOffset, int length) {
    const std::u16string_view piece = source.substr(sourceOffset, length);
    RequireRoom(piece.size());
    if (destinationOffset < 0 || destinationOffset > _length) {
        throw std::out_of_range(fmt::format("{} > {}", destinationOffset, _length));
    }
    std::char_traits<char16_t>::move(_buffer.data() + destinationOffset, piece.data(), piece.size());
    // Overwriting inside the text does not shorten it: at length 5, two units at offset 1 leave 5,
    // and at offset 4 they give 6.
    _length = std::max(_length, destinationOffset + static_cast<int>(piece.size()));
}

void UString::Set(char16_t character, int offset) {
    Set({&character, 1}, 0, offset, 1);
}

void UString::RequireRoom(size_t count) const {
    if (_length + count > _buffer.size()) {
        throw std::out_of_range(fmt::format("Out of capacity. {} > {}", _length + count, _buffer.size()));
    }
}

void UString::Write(std::monostate) {
    Write(std::string_view("null"));
}

void UString::Write(std::string_view text) {
    const int length = Widen(text, nullptr, 0);
    RequireRoom(length);
    _length += Widen(text, _buffer.data() + _length, length);
}

void UString::Write(std::u16string_view text) {
    Set(text, 0, _length, static_cast<int>(text.size()));
}

void UString::Write(char16_t character) {
    Set(character, _length);
}

void UString::Write(int64_t number) {
    Write(View(fmt::format_int(number)));
}

void UString::Write(uint64_t number) {
    Write(View(fmt::format_int(number)));
}

void UString::Write(std::floating_point auto number) {
    if (std::isnan(number)) return Write(std::string_view("NaN"));
    if (std::isinf(number)) return Write(std::string_view(number < 0 ? "-Infinity" : "Infinity"));

    fmt::memory_buffer text;
    const auto whole = std::trunc(std::abs(number));
    // The sign is written apart, since -0.25 has the whole part 0 and would lose it.
    fmt::format_to(fmt::appender(text), "{}{:.0f}.", number < 0 ? "-" : "", whole);
    auto fraction = std::abs(number) - whole;
    // Runs at least once, so 3 is written as 3.0; 2.5 yields the digit 5 and leaves 0, which ends
    // the loop.
    do {
        fraction *= 10;
        const int digit = static_cast<int>(fraction);
        text.push_back(static_cast<char>('0' + digit));
        fraction -= digit;
    } while (fraction > 0);
    Write(std::string_view(text.data(), text.size()));
}

UString& UString::Append(const Object& value) {
    std::visit([this](const auto& held) { Write(held); }, value.Held);
    return *this;
}

UString& UString::AppendLine() {
    return Append('\n');
}

UString& UString::AppendFormat(std::string_view format, const StructArray<Object>& arguments) {
    Fill(*this, format, arguments, arguments.Length());
    return *this;
}

UString& UString::AppendFormat(std::string_view format, std::span<const Object> arguments) {
    Fill(*this, format, arguments, arguments.size());
    return *this;
}

}  // namespace Lumo
