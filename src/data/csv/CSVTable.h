#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace Lumo {

template <class Row>
struct CSVColumnAttribute;

template <class Row>
using CSVColumns = std::vector<CSVColumnAttribute<Row>>;

/// Rows in the order of their file: `for (const Row* row : list)`.
template <class Row>
class CSVList {
public:
    int Count() const { return static_cast<int>(_rows.size()); }
    bool Empty() const { return _rows.empty(); }
    const std::vector<const Row*>& Rows() const { return _rows; }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

    const Row* Add(Row row) { return Share(_owned.emplace_back(std::make_unique<Row>(std::move(row))).get()); }
    /// Lists a row that another table owns.
    const Row* Share(const Row* row) { return _rows.emplace_back(row); }

private:
    std::vector<const Row*> _rows;
    std::vector<std::unique_ptr<Row>> _owned;
};

/// Rows in the order of their file that are also found by key.
template <class Key, class Row>
class CSVDictionary : private CSVList<Row> {
public:
    using CSVList<Row>::Count;
    using CSVList<Row>::Empty;
    using CSVList<Row>::Rows;
    using CSVList<Row>::begin;
    using CSVList<Row>::end;

    /// Null when there is none.
    const Row* Find(const Key& key) const {
        const auto found = _byKey.find(key);
        return found == _byKey.end() ? nullptr : found->second;
    }

    /// The key must be new.
    void Add(const Key& key, Row row) { _byKey.emplace(key, CSVList<Row>::Add(std::move(row))); }
    void Share(const Key& key, const Row* row) { _byKey.emplace(key, CSVList<Row>::Share(row)); }

private:
    std::unordered_map<Key, const Row*> _byKey;
};

}  // namespace Lumo
