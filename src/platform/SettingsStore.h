#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace Platform {

/// Small values by key that last between runs. A key that is absent or holds another type reads as the fallback.
class SettingsStore {
public:
    /// Starts from what `file` holds; a damaged file counts as empty.
    explicit SettingsStore(std::filesystem::path file);
    ~SettingsStore();

    bool Has(const std::string& key) const { return _values.contains(key); }

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetText(const std::string& key, const std::string& fallback = {}) const;

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetText(const std::string& key, const std::string& value) { Set(key, value); }

    /// Writes the file if anything changed, and tells `written` whether it now holds the values. The device also
    /// does so once a frame. After a refused write, the next change tries again.
    void Commit();

    /// Filled by the game: a refused write keeps the settings for this run only, which the player has to know.
    /// The destructor's last write tells nobody, as the game is gone by then.
    std::function<void(bool isWritten)> written;

private:
    using Value = std::variant<int, float, std::string>;

    void Set(const std::string& key, Value value);
    template <class T>
    T Get(const std::string& key, const T& fallback) const;

    std::filesystem::path _file;
    std::map<std::string, Value> _values;
    bool _changed = false;
};

}  // namespace Platform
