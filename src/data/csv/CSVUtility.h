/*
 * Turns a CSV text into a shared list or dictionary of rows. The Load functions fetch the text
 * from a source, while the Deserialize functions take it directly. Both create an empty table and
 * give it to MapperInto, whose mapper adds a row to the table for each data line. Table and mapper
 * are held by shared pointers, so a table can be returned before its rows arrive.
 */
#pragma once

#include <fmt/format.h>

#include <memory>
#include <string_view>

#include "data/csv/CSVMapperBase.h"

namespace Lumo {

/// Reads whole tables. A faulty line throws `DataParserException`; the rows before it stay in the table.
class CSVUtility {
public:
    /// The table comes at once: complete, still to be filled from an asynchronous source, or empty without a source.
    template <class Table>
    static std::shared_ptr<Table> LoadTable(const CSVSource& source, const CSVLoadCallbacks& callbacks = {}) {
        auto table = std::make_shared<Table>();
        LoadInto(table, source, callbacks);
        return table;
    }
    template <class Table>
    static void LoadInto(std::shared_ptr<Table> table, const CSVSource& source, const CSVLoadCallbacks& callbacks) {
        // No one else holds the mapper: an asynchronous read keeps it alive by itself, and
        // otherwise it is gone when LoadPath returns.
        MapperInto(std::move(table))->LoadPath(source, callbacks);
    }
    template <class Key, class Row>
    static auto LoadDictionary(const CSVSource& source, const CSVLoadCallbacks& callbacks = {}) {
        return LoadTable<CSVDictionary<Key, Row>>(source, callbacks);
    }
    template <class Row>
    static auto LoadList(const CSVSource& source, const CSVLoadCallbacks& callbacks = {}) {
        return LoadTable<CSVList<Row>>(source, callbacks);
    }

    /// From a text that the caller holds.
    template <class Table>
    static std::shared_ptr<Table> DeserializeTable(std::string_view text) {
        auto table = std::make_shared<Table>();
        // Load is called without callbacks, so a faulty line throws straight to the caller, who
        // then gets no table.
        MapperInto(table)->Load(text);
        return table;
    }
    template <class Key, class Row>
    static auto DeserializeDictionary(std::string_view text) {
        return DeserializeTable<CSVDictionary<Key, Row>>(text);
    }
    template <class Row>
    static auto DeserializeList(std::string_view text) {
        return DeserializeTable<CSVList<Row>>(text);
    }

private:
    template <class Key, class Row>
    static std::shared_ptr<CSVParser> MapperInto(std::shared_ptr<CSVDictionary<Key, Row>> table) {
        // Each table needs a new mapper, because a mapper counts its lines and would take a second
        // text's header for data.
        auto mapper = std::make_shared<CSVAssetMapper<Row>>();
        mapper->Callback = [table](const CSVKey& anyKey, Row row) {
            // Null when the row has no key and also when the key column's type differs from Key,
            // such as an int column for a dictionary keyed by std::string.
            const Key* key = std::get_if<Key>(&anyKey);
            if (!key) throw DataParserException("A row has no key");
            // This must come before Add, which would put the second row in the list while the key
            // still found the first.
            if (table->Find(*key)) throw DataParserException(fmt::format("The key {} occurs twice", *key));
            table->Add(*key, std::move(row));
        };
        return mapper;
    }

    template <class Row>
    static std::shared_ptr<CSVParser> MapperInto(std::shared_ptr<CSVList<Row>> table) {
        auto mapper = std::make_shared<CSVAssetMapper<Row>>();
        mapper->Callback = [table](const CSVKey&, Row row) { table->Add(std::move(row)); };
        return mapper;
    }
};

}  // namespace Lumo
