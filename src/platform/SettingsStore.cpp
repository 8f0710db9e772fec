/*
 * Keeps typed values in a map that is filled from a JSON file on construction and written back by
 * Commit. The JSON type of a value decides which type it has after loading, so integers and floats
 * must stay distinct in the file. Set marks a change, and Commit does nothing without one.
 */
#include "platform/SettingsStore.h"

#include <charconv>
#include <cstdio>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/JsonFile.h"

namespace Platform {
namespace {

// Takes the int and text values; a float prefers the overload below, which is no template.
template <class T>
nlohmann::json AsJson(const T& value) {
    return value;
}

/// The shortest decimal that reads back as `value`: a volume of 0.3 is written as 0.3, not as 0.30000001192092896,
/// the float in full. It stays a number, so that any build reads it.
nlohmann::json AsJson(float value) {
    // Ample for the shortest form of a float, which needs a sign, up to nine digits, a point and
    // an exponent.
    char text[32];
    const char* end = std::to_chars(std::begin(text), std::end(text), value).ptr;
    double shortest = value;
    std::from_chars(text, end, shortest);
    return shortest;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : _file(std::move(file)) {
    const nlohmann::json stored = JsonFile::Read(_file);
    for (const auto& [key, value] : stored.items()) {
        if (value.is_number_integer()) _values[key] = value.get<int>();
        // Narrowing the stored double gives back the float that was saved. A whole float such as 2
        // is written as 2.0 and so comes back here, not as an integer.
        if (value.is_number_float()) _values[key] = value.get<float>();
        if (value.is_string()) _values[key] = value.get<std::string>();
    }
}

SettingsStore::~SettingsStore() {
    written = nullptr;
    try {
        Commit();
    } catch (const std::exception& error) {
        // A destructor must not throw: that would end the game at once.
        std::fprintf(stderr, "The settings could not be kept: %s\n", error.what());
    }
}

template <class T>
T SettingsStore::Get(const std::string& key, const T& fallback) const {
    const auto found = _values.find(key);
    // The type is tested first, as std::get throws on another one; GetInt on a stored float
    // therefore gives the fallback.
    return found != _values.end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second) : fallback;
}

int SettingsStore::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}

float SettingsStore::GetFloat(const std::string& key, float fallback) const {
    return Get(key, fallback);
}

std::string SettingsStore::GetText(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

void SettingsStore::Set(const std::string& key, Value value) {
    // Has comes first because operator[] would insert the key. The comparison covers the type too,
    // so an int 1 over a float 1 is a change.
    if (Has(key) && _values[key] == value) return;
    _values[key] = std::move(value);
    _changed = true;
}

void SettingsStore::Commit() {
    if (!_changed) return;
    _changed = false;
    nlohmann::json stored = nlohmann::json::object();
    for (const auto& [key, value] : _values)
        stored[key] = std::visit([](const auto& set) { return AsJson(set); }, value);
    const bool isWritten = JsonFile::Write(_file, stored);
    if (written) written(isWritten);
}

}  // namespace Platform
