#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "data/csv/CSVCell.h"

namespace Lumo {

/// What a column declares besides its name.
struct CSVColumnOptions {
    bool PrimaryKey = false;
    /// A cell lists names, which the column's type cell "Enum(A,B,C)" numbers as bits.
    bool BitEnum = false;
    /// Characters stripped from both ends of a list cell.
    std::string_view ExcludeBracket;
};

/// The key of a row; nothing when the row has none.
using CSVKey = std::variant<std::monostate, int, std::string>;

/// Ties a column of a table to a member of its row record, which lists them in `static CSVColumns<Row> Columns()`.
template <class Row>
struct CSVColumnAttribute {
    template <class T, class RowOrBase>
    CSVColumnAttribute(std::string_view name, T RowOrBase::*member, CSVColumnOptions options = {})
        : Name(name), Options(options) {
        Parse = [=](std::string_view cell, Row& row) {
            if constexpr (requires { CSVCell::Read(cell, row.*member, options.ExcludeBracket); }) {
                CSVCell::Read(cell, row.*member, options.ExcludeBracket);
            } else {
                CSVCell::Read(cell, row.*member);
            }
        };
        Key = [=](const Row& row, bool hadCell) -> CSVKey {
            if constexpr (std::is_same_v<T, int>) return row.*member;
            if constexpr (std::is_same_v<T, std::string>) return hadCell ? CSVKey(row.*member) : CSVKey();
            return {};
        };
    }

    std::string_view Name;
    CSVColumnOptions Options;
    std::function<void(std::string_view cell, Row&)> Parse;
    /// Without a cell an integer key is 0, and a text key is absent.
    std::function<CSVKey(const Row&, bool hadCell)> Key;
};

}  // namespace Lumo
