#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/DateTime.h"
#include "data/text/ParseUtility.h"
#include "engine/Math.h"

/// Turns one cell into a member of a row, by the member's type.
/// A number or colour that does not parse becomes zero; an enumeration, list or date throws `DataParserException`.
namespace Lumo::CSVCell {

[[noreturn]] void Reject(std::string_view cell, std::string_view expected);
/// At every comma; the empty text gives one empty element.
std::vector<std::string_view> Split(std::string_view cell);

void Read(std::string_view cell, bool& value);
void Read(std::string_view cell, std::string& value);
void Read(std::string_view cell, std::optional<std::string>& value);
void Read(std::string_view cell, DateTime& value);
void Read(std::string_view cell, Engine::Color& value);

template <std::integral T>
void Read(std::string_view cell, T& value) {
    value = ParsingExtensions::Parse(cell, T{});
}

template <std::floating_point T>
void Read(std::string_view cell, T& value) {
    std::string digits(cell);
    std::erase(digits, ',');
    value = ParsingExtensions::Parse(digits, T{});
}

/// A number, or member names whose values are combined.
template <Engine::DescribedEnum T>
void Read(std::string_view cell, T& value) {
    std::optional<int> number = ParseUtility::TryParse<int>(cell);
    if (!number) {
        number = 0;
        for (const std::string_view name : Split(cell)) {
            const std::optional<T> member = ParseUtility::TryParse<T>(ParseUtility::Trim(name));
            if (!member) Reject(cell, "a member of the enumeration");
            *number |= static_cast<int>(*member);
        }
    }
    value = static_cast<T>(*number);
}

template <class T>
void Read(std::string_view cell, std::vector<T>& values, std::string_view brackets) {
    values.clear();
    if (cell.empty()) return;
    for (const std::string_view text : Split(ParseUtility::Trim(cell, brackets))) {
        std::optional<T> element = ParseUtility::TryParse<T>(text);
        if (!element) Reject(cell, "a list of numbers");
        values.push_back(std::move(*element));
    }
}

}  // namespace Lumo::CSVCell
