#pragma once

#include <array>
#include <memory>
#include <vector>

#include "data/csv/CSVTable.h"

namespace Lumo {

enum class TableCopy { BuiltIn, Downloaded };

/// The built-in and the downloaded copy of one table, and the three rules by which a reader picks one of them.
/// The copies are never merged.
template <class Table>
class GameTable {
public:
    /// The downloaded row of that key, else the built-in one, else null.
    template <class Key>
    auto Find(const Key& key) const {
        const auto* row = Present().Find(key);
        return row || !BuiltIn() ? row : BuiltIn()->Find(key);
    }

    /// The downloaded copy whenever it exists, even empty; else the built-in one. Empty before either is loaded.
    const Table& Present() const { return Downloaded() ? *Downloaded() : BuiltInOrEmpty(); }
    /// The downloaded copy when it has a row; else the built-in one.
    const Table& Filled() const { return Present().Empty() ? BuiltInOrEmpty() : Present(); }

    /// Null while that copy is absent.
    const Table* Copy(TableCopy copy) const { return _copies[static_cast<int>(copy)]; }
    const Table* BuiltIn() const { return Copy(TableCopy::BuiltIn); }
    const Table* Downloaded() const { return Copy(TableCopy::Downloaded); }

    /// The rows of the replaced copy stay valid.
    void Replace(TableCopy copy, std::shared_ptr<const Table> rows) {
        _copies[static_cast<int>(copy)] = _everLoaded.emplace_back(std::move(rows)).get();
    }

private:
    const Table& BuiltInOrEmpty() const {
        static const Table empty;
        return BuiltIn() ? *BuiltIn() : empty;
    }

    std::array<const Table*, 2> _copies{};
    std::vector<std::shared_ptr<const Table>> _everLoaded;
};

}  // namespace Lumo
