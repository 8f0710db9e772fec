#pragma once

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Math.h"
#include "engine/reflect/Enum.h"

namespace Lumo {

/// Turns texts from tables into values, the same way on every device.
struct ParseUtility {
    /// A number may have white space round it and a sign. An enumeration is a member's exact name. A bool is true for
    /// "true" in any case and never fails, and neither does a text.
    template <class T>
    static std::optional<T> TryParse(std::string_view text) {
        if constexpr (std::is_same_v<T, bool>) {
            return IsTrue(text);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return std::string(text);
        } else if constexpr (Engine::DescribedEnum<T>) {
            return Engine::ParseEnum<T>(text);
        } else {
            text = Trim(text);
            if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
            T number{};
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
            return number;
        }
    }

    /// As `TryParse`, but throws `std::invalid_argument`.
    template <class T>
    static T GetValue(std::string_view text) {
        if (const std::optional<T> value = TryParse<T>(text)) return *value;
        throw std::invalid_argument("Cannot parse \"" + std::string(text) + "\"");
    }

    /// "#" and 3, 4, 6 or 8 hexadecimal digits.
    static std::optional<Engine::Color> TryParseColor(std::string_view text);

    static bool IsTrue(std::string_view text);
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b);
    static std::string_view Trim(std::string_view text, std::string_view characters = " \t\r\n\v\f");
    static std::string Replace(std::string_view text, std::string_view from, std::string_view to);
    /// A table writes a line break as a backslash and an n.
    static std::string WithLineBreaks(std::string_view text);
};

/// Parsing that gives a fallback in place of an error.
struct ParsingExtensions {
    template <class Number>
    static Number Parse(std::string_view text, Number fallback) {
        return ParseUtility::TryParse<Number>(text).value_or(fallback);
    }
    /// Takes "true" and "false" in any case.
    static bool Parse(std::string_view text, bool fallback);
};

}  // namespace Lumo
