#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "data/csv/CSVAssetLoader.h"
#include "data/csv/CSVBitEnum.h"
#include "data/csv/CSVColumnAttribute.h"
#include "data/csv/CSVTable.h"

namespace Lumo {

/// Makes row records of one text, whose first line names the columns and whose second gives their types.
/// Columns may stand in any order; unknown ones are ignored, and a member without a cell keeps its zero value.
template <class Row>
class CSVMapperBase : public CSVParser {
public:
    using DataMappingCallback = std::function<void(const CSVKey& key, Row row)>;

    CSVMapperBase() {
        callback = [this](Fields fields) { MapLine(fields); };
    }
    CSVMapperBase(const CSVMapperBase&) = delete;
    CSVMapperBase& operator=(const CSVMapperBase&) = delete;

    DataMappingCallback Callback;

private:
    using Declaration = CSVColumnAttribute<Row>;

    /// One position of the header row.
    struct Column {
        const Declaration* Bound = nullptr;
        std::optional<CSVBitEnum> Bits;
    };

    void MapLine(Fields fields) {
        switch (_lineCount++) {
            case 0: return InitializeColumn(fields);
            case 1: return ColumnType(fields);
            default: return Parsing(fields);
        }
    }

    void InitializeColumn(Fields names) {
        _column.resize(names.size());
        for (const Declaration& declaration : _declarations) {
            if (declaration.Options.PrimaryKey && !_primaryKey) _primaryKey = &declaration;
            const auto found = std::find(names.begin(), names.end(), declaration.Name);
            if (found != names.end()) _column[found - names.begin()].Bound = &declaration;
        }
    }

    void ColumnType(Fields types) {
        if (types.size() != _column.size()) throw DataParserException("Column 수가 일치하지 않음!");
        for (size_t i = 0; i < types.size(); ++i) {
            if (_column[i].Bound && _column[i].Bound->Options.BitEnum) _column[i].Bits.emplace(types[i]);
        }
    }

    void Parsing(Fields cells) {
        Row row{};
        bool hadKeyCell = false;
        for (size_t i = 0; i < std::min(cells.size(), _column.size()); ++i) {
            const Column& column = _column[i];
            if (!column.Bound) continue;
            column.Bound->Parse(column.Bits ? std::to_string(column.Bits->Combine(cells[i])) : cells[i], row);
            hadKeyCell |= column.Bound == _primaryKey;
        }
        const CSVKey key = _primaryKey ? _primaryKey->Key(row, hadKeyCell) : CSVKey();
        if (Callback) Callback(key, std::move(row));
    }

    const CSVColumns<Row> _declarations = Row::Columns();
    const Declaration* _primaryKey = nullptr;
    std::vector<Column> _column;
    int _lineCount = 0;
};

/// Every row record here is plain data with converters for all its members, so the tables' mapper adds nothing to
/// the base.
template <class Row>
using CSVBasicMapper = CSVMapperBase<Row>;
template <class Row>
using CSVAssetMapper = CSVMapperBase<Row>;

}  // namespace Lumo
