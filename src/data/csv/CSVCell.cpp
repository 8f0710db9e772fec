/*
 * Holds the cell conversions that need no template, along with the comma splitting and the error
 * that the templates in the header share.
 */
#include "data/csv/CSVCell.h"

#include <fmt/format.h>

#include "data/csv/CSVLoaderBase.h"

namespace Lumo::CSVCell {

void Reject(std::string_view cell, std::string_view expected) {
    throw DataParserException(fmt::format("\"{}\" is not {}", cell, expected));
}

std::vector<std::string_view> Split(std::string_view cell) {
    std::vector<std::string_view> elements;
    // "a,,b" starts elements at 0, 2 and 3 and stops at 5. The <= lets "a," give its final empty
    // element.
    for (size_t start = 0; start <= cell.size(); start += elements.back().size() + 1) {
        elements.push_back(cell.substr(start, cell.find(',', start) - start));
    }
    return elements;
}

void Read(std::string_view cell, bool& value) {
    value = ParseUtility::IsTrue(cell);
}

void Read(std::string_view cell, std::string& value) {
    value = cell;
}

void Read(std::string_view cell, std::optional<std::string>& value) {
    // An empty cell still sets the optional to an empty text; it stays unset only when nothing is
    // read into it.
    value = cell;
}

void Read(std::string_view cell, DateTime& value) {
    // An empty cell is no error and leaves the member as it was.
    if (cell.empty()) return;
    const std::optional<DateTime> date = DateTime::Parse(cell);
    if (!date) Reject(cell, "a date");
    value = *date;
}

void Read(std::string_view cell, Engine::Color& value) {
    value = ParseUtility::TryParseColor(cell).value_or(Engine::Color::Clear());
}

}  // namespace Lumo::CSVCell
