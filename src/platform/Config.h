#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Platform {

/// The settings of config/corvane.yaml. A nested key is named with dots: "advertising.banner_unit".
/// Everything here throws ConfigError on an unknown key or a bad value.
class Config {
public:
    /// The shipped file, which also decides what keys there are.
    static Config Defaults();

    /// Lays a file over the current values. Relative paths in it start from its own folder.
    void Overlay(const std::filesystem::path& file);

    void Set(const std::string& key, const std::string& value);
    const std::string& Get(std::string_view key) const;

    /// `content_root` as an address that ends in a slash; a local folder becomes a file:// address.
    std::string ContentRoot() const;

private:
    /// Why `key` is no setting.
    std::string UnknownKey(const std::string& key) const;

    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace Platform
