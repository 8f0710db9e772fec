#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/reflect/Coding.h"
#include "engine/scene/Event.h"

namespace Lumo {

/// Turns a record into a save file and back: indented JSON of its described fields, encrypted.
/// A `dataPath` begins with a slash and lies in the data folder.
class OffLineDataUtility {
public:
    /// Replaces the file in one step. A refused write leaves the old file and is told on the console.
    template <class Record>
    static void SaveData(std::string_view dataPath, const Record& record) {
        SaveValue(dataPath, Engine::Write(record));
    }

    /// Nothing when there is no file. One that cannot be read back gives nothing too, and is kept beside itself as
    /// "<name>.unreadable". Fields that the file lacks, or holds in a form that cannot be read, keep a new record's
    /// values. For the latter a copy of the file is kept in the same way, and the file is written anew with what was
    /// read, so that the next start reads it whole and keeps nothing more aside.
    template <class Record>
    static std::optional<Record> LoadData(std::string_view dataPath) {
        Record record;
        const auto read = [&](const Engine::Value& json, const Engine::ReadContext& context) {
            Engine::Read(record, json, context);
        };
        const Reading reading = LoadValue(dataPath, read);
        if (reading == Reading::Nothing) return std::nullopt;
        if (reading == Reading::InPart) SaveData(dataPath, record);
        return record;
    }

    static std::filesystem::path FullPath(std::string_view dataPath);

    /// Raised after each save with its `dataPath`: whether the file now holds the record. A refused save keeps the
    /// record in memory only, which the player has to know.
    static inline Engine::Event<const std::string&, bool> Saved;
    /// Raised with its `dataPath` when a file could not be read, at all or in part, and was kept aside, so that its
    /// record starts afresh in what was lost: the player has to be told why that progress is gone.
    static inline Engine::Event<const std::string&> KeptAside;

private:
    enum class Reading { Nothing, Whole, InPart };

    static void SaveValue(std::string_view dataPath, const Engine::Value& json);
    static Reading LoadValue(std::string_view dataPath,
                             const std::function<void(const Engine::Value&, const Engine::ReadContext&)>& read);
};

}  // namespace Lumo
