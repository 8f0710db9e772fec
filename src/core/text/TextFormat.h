#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "core/time/DateTime.h"

namespace Lumo {

/// Composite formatting for the texts the player reads: `{index[,width][:format]}`, with `{{` and `}}` for braces.
///
/// Numbers take N (grouped), F (fixed), D (zero-padded) or X (hexadecimal), each with an optional count of digits, or
/// a pattern such as "#,##0.0" or "00". Dates take d, D, t, T, g, G or a pattern such as "yyyy-MM-dd HH:mm".
/// A placeholder that does not fit its arguments stays as it stands.
struct TextFormat {
    /// One value to be written.
    struct Argument {
        Argument(const char* text) : Held(std::string(text)) {}
        Argument(std::string_view text) : Held(std::string(text)) {}
        Argument(std::string text) : Held(std::move(text)) {}
        Argument(bool truth) : Held(std::string(truth ? "True" : "False")) {}
        Argument(std::integral auto number) : Held(static_cast<int64_t>(number)) {}
        Argument(float number);
        Argument(double number) : Held(number) {}
        Argument(DateTime date) : Held(date) {}

        std::variant<std::string, int64_t, double, DateTime> Held;
    };

    template <class... Arguments>
    static std::string Format(std::string_view format, const Arguments&... arguments) {
        return Fill(format, {Argument(arguments)...});
    }
    static std::string Fill(std::string_view format, std::initializer_list<Argument> arguments);
    /// One value alone: `ToString(12345, "N0")` is "12,345". A format that does not suit the value is left out.
    static std::string ToString(const Argument& value, std::string_view format = {});

    /// The language ("en", "zh_Hant") whose separators, month names and order of a date are used. English at first.
    static void SetLocale(std::string_view locale);
};

}  // namespace Lumo
