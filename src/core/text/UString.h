#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/text/StructArray.h"

namespace Lumo {

/// Builds text in one UTF-16 buffer that is allocated once. Narrow texts going in and coming out are UTF-8.
/// A piece that does not fit is not written and throws `std::out_of_range`.
class UString {
public:
    /// Any value that can be appended. It only views a text, so it lives no longer than the call it is made for.
    struct Object {
        Object() = default;
        Object(std::nullptr_t) {}
        Object(const char* text) {
            if (text) Held = std::string_view(text);
        }
        Object(std::string_view text) : Held(text) {}
        Object(const std::string& text) : Held(std::string_view(text)) {}
        Object(const char16_t* text) : Held(std::u16string_view(text)) {}
        Object(std::u16string_view text) : Held(text) {}
        Object(const UString& builder) : Held(builder.Text()) {}
        Object(char character) : Held(static_cast<char16_t>(static_cast<unsigned char>(character))) {}
        Object(char16_t character) : Held(character) {}
        Object(bool truth) : Held(std::string_view(truth ? "True" : "False")) {}
        Object(std::signed_integral auto number) : Held(static_cast<int64_t>(number)) {}
        Object(std::unsigned_integral auto number) : Held(static_cast<uint64_t>(number)) {}
        Object(std::floating_point auto number) : Held(number) {}
        template <class T>
        Object(const T& other, decltype(other.ToString())* = nullptr) : Held(other.ToString()) {}

        std::variant<std::monostate, std::string_view, std::u16string_view, std::string, char16_t, int64_t, uint64_t,
                     float, double, long double>
            Held;
    };

    explicit UString(int capacity);
    UString(std::u16string_view source, int capacity);

    int Length() const { return _length; }
    int Capacity() const { return static_cast<int>(_buffer.size()); }
    /// The characters in use.
    std::u16string_view Text() const { return {_buffer.data(), static_cast<size_t>(_length)}; }
    std::string ToString() const;
    /// The whole buffer, with whatever lies beyond `Length()`.
    const std::u16string& UnsafeText() const { return _buffer; }
    operator const std::u16string&() const { return _buffer; }
    char16_t operator[](int index) const { return _buffer.at(index); }

    void Clear();
    /// Overwrites from a position up to `Length()`. It asks for as much room as an append of that size would.
    void Set(std::u16string_view source, int sourceOffset, int destinationOffset, int length);
    void Set(char16_t character, int offset);

    /// A fraction is written with all the digits of its binary value, and at least one: 2.0, 0.1, -0.25.
    UString& Append(const Object& value);
    UString& operator+(const Object& value) { return Append(value); }
    UString& AppendLine();

    /// Fills `{0}`, `{1}`... and `{}` for the first argument. Everything else is copied, also a number too high.
    template <std::convertible_to<Object>... Arguments>
    UString& AppendFormat(std::string_view format, const Arguments&... arguments) {
        return AppendFormat(format, StructArray<Object>(sizeof...(arguments), arguments...));
    }
    UString& AppendFormat(std::string_view format, const StructArray<Object>& arguments);
    UString& AppendFormat(std::string_view format, std::span<const Object> arguments);

private:
    void RequireRoom(size_t count) const;
    void Write(std::monostate);
    void Write(std::string_view text);
    void Write(const std::string& text) { Write(std::string_view(text)); }
    void Write(std::u16string_view text);
    void Write(char16_t character);
    void Write(int64_t number);
    void Write(uint64_t number);
    void Write(std::floating_point auto number);

    std::u16string _buffer;
    int _length = 0;
};

}  // namespace Lumo
