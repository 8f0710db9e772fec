/*
 * Reads settings from YAML into a flat map of dotted keys and checks each value before it is
 * stored. VisitFile() and VisitMap() parse a file and pass each pair to a visitor; Defaults() uses
 * them once to register the keys and again, through Overlay(), to fill in the values. Overlay()
 * and direct callers both end in Set(), so the same checks hold for either. The shipped file has
 * to come first, because Set() refuses a key that is not registered.
 */
#include "platform/Config.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <functional>
#include <set>

#include "platform/Files.h"
#include "platform/Web.h"

namespace Platform {
namespace {

using Visitor = std::function<void(const std::string& key, const std::string& value)>;

/// "line N" of a node, counted from 1 as an editor does.
std::string LineOf(const YAML::Node& node) {
    return fmt::format("line {}", node.Mark().line + 1);
}

void VisitMap(const YAML::Node& map, const std::string& prefix, const Visitor& visit) {
    // A key given twice would silently lose one of its values.
    std::map<std::string, std::string> seen;
    for (const auto& entry : map) {
        const std::string key = prefix + entry.first.Scalar();
        const auto [first, isNew] = seen.emplace(key, LineOf(entry.first));
        if (!isNew) {
            throw ConfigError(
                fmt::format("{}: setting '{}' is given twice, first on {}", LineOf(entry.first), key, first->second));
        }
        // Groups go one level deep: inside a group the prefix is no longer empty, so a further map
        // ends in the error below.
        if (entry.second.IsMap() && prefix.empty()) {
            VisitMap(entry.second, key + ".", visit);
        } else if (entry.second.IsScalar() || entry.second.IsNull()) {
            // A key with nothing after it is null and passes on an empty string.
            visit(key, entry.second.Scalar());
        } else {
            throw ConfigError(fmt::format("setting '{}' must be a single value", key));
        }
    }
}

void VisitFile(const std::filesystem::path& file, const Visitor& visit) {
    const std::optional<Bytes> content = Files::Read(file);
    if (!content) throw ConfigError(fmt::format("{}: cannot read the settings file", file.string()));
    try {
        const YAML::Node root = YAML::Load(std::string(AsText(*content)));
        // An empty file parses as null and is accepted; it simply sets nothing.
        if (!root.IsMap() && !root.IsNull()) throw ConfigError("expected lines of the form 'key: value'");
        VisitMap(root, "", visit);
    } catch (const std::runtime_error& error) {
        // ConfigError and the YAML library's exceptions both derive from std::runtime_error, so
        // either gets the file's name in front here. The error for an unreadable file is thrown
        // outside the try block because it names the file already.
        throw ConfigError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

bool IsAddress(std::string_view value) {
    return value.find("://") != std::string_view::npos;
}

bool IsPath(const std::string& key, const std::string& value) {
    // An empty value stays empty, since joining it to a folder would turn "not set" into that
    // folder.
    return !value.empty() && (key == "ca_file" || key == "gallery_dir" || (key == "content_root" && !IsAddress(value)));
}

bool IsVersion(const std::string& value) {
    return !value.empty() && value.find_first_not_of("0123456789.") == std::string::npos && value.front() != '.' &&
           value.back() != '.' && value.find("..") == std::string::npos;
}

/// What the value should have been; empty when it is fine.
std::string_view Expectation(const std::string& key, const std::string& value) {
    static const std::set<std::string> platforms{"Android", "iOS", "OSX", "Windows", "WebGL", "Other"};
    // The parameter is unsigned because std::isalnum is undefined for negative values, and the
    // limit of 128 keeps the locale from admitting other letters.
    const auto isAlphanumeric = [](unsigned char c) { return c < 128 && std::isalnum(c); };

    if (key == "save_key" && (value.size() != 32 || !std::all_of(value.begin(), value.end(), isAlphanumeric))) {
        return "32 ASCII letters and digits";
    }
    if (key == "content_root" && IsAddress(value) && !value.starts_with("https://") && !value.starts_with("file://")) {
        return "an https:// address or a folder";
    }
    if (key == "app_version" && !IsVersion(value)) return "numbers between dots, such as 1.0.0";
    if (key == "platform" && !platforms.contains(value)) return "Android, iOS, OSX, Windows, WebGL or Other";
    if (key == "ca_file" && !value.empty() && !Files::Exists(value)) return "an existing file";
    return {};
}

}  // namespace

Config Config::Defaults() {
    const std::filesystem::path file = Files::ProgramFolder() / "corvane.yaml";
    Config config;
    // Only creates the keys, with empty values, so that Set() accepts them in the second reading.
    VisitFile(file, [&](const std::string& key, const std::string&) { config._values[key]; });
    // Symbolic links are resolved first, so relative paths start from the folder of the real file
    // and not of the link.
    config.Overlay(std::filesystem::canonical(file));
    return config;
}

void Config::Overlay(const std::filesystem::path& file) {
    VisitFile(file, [&](const std::string& key, const std::string& value) {
        // In /opt/game/extra.yaml, "certs/ca.pem" becomes /opt/game/certs/ca.pem, while an
        // absolute value replaces the folder altogether. This has to precede Set(), whose check
        // for an existing `ca_file` needs the final path.
        Set(key, IsPath(key, value) ? (std::filesystem::absolute(file).parent_path() / value).string() : value);
    });
}

void Config::Set(const std::string& key, const std::string& value) {
    if (!_values.contains(key)) throw ConfigError(UnknownKey(key));
    const std::string_view expected = Expectation(key, value);
    if (!expected.empty()) throw ConfigError(fmt::format("setting '{}' must be {}", key, expected));
    // Reached only after both checks, so a refused value leaves the old one in place.
    _values[key] = value;
}

std::string Config::UnknownKey(const std::string& key) const {
    // The map is sorted, so the first key not below "advertising." is one of that group's keys if
    // the group exists. For "advertising.banner_unit" the message suggests "banner_unit".
    const auto group = _values.lower_bound(key + '.');
    if (group != _values.end() && group->first.starts_with(key + '.')) {
        return fmt::format("setting '{}' is a group, not a single value: give its keys indented below it, such as '{}'",
                           key, group->first.substr(key.size() + 1));
    }
    // The opposite mistake: keys were given below a setting that takes a single value, as in
    // "platform.name".
    const size_t dot = key.find('.');
    if (dot != std::string::npos && _values.contains(key.substr(0, dot))) {
        return fmt::format("setting '{}' must be a single value", key.substr(0, dot));
    }
    return fmt::format("unknown setting '{}'", key);
}

const std::string& Config::Get(std::string_view key) const {
    const auto found = _values.find(key);
    if (found == _values.end()) throw ConfigError(fmt::format("unknown setting '{}'", key));
    return found->second;
}

std::string Config::ContentRoot() const {
    std::string root = Get("content_root");
    if (root.empty()) root = Files::ProgramFolder() / "content";
    if (!IsAddress(root)) root = "file://" + PercentEncode(std::filesystem::absolute(root).string(), "/");
    return root.ends_with('/') ? root : root + '/';
}

}  // namespace Platform
