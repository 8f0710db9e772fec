#pragma once

#include <array>
#include <span>

#include "engine/assets/AssetSource.h"

namespace Engine {

/// The first 128 bits of a bundle file's SHA-256. All zero stands for "no such bundle".
struct BundleHash128 {
    static BundleHash128 Of(std::span<const uint8_t> content);
    /// All zero unless `text` is 32 hexadecimal digits.
    static BundleHash128 Parse(std::string_view text);

    std::string ToText() const;
    bool IsValid() const { return *this != BundleHash128{}; }
    bool operator==(const BundleHash128&) const = default;

    std::array<uint8_t, 16> bytes{};
};

/// The list of a content server's bundles. It travels as the one asset of a bundle of its own.
class BundleManifest {
public:
    struct Entry {
        /// Lower case. What follows a dot names a variant.
        std::string name;
        BundleHash128 hash;
        std::vector<std::string> dependencies;
    };

    static constexpr const char* AssetName = "AssetBundleManifest";

    /// Reads `path` + ".json". Null when it is damaged or names a bundle that would lie outside a folder.
    static std::shared_ptr<BundleManifest> Load(AssetSource& source, const std::string& path);
    /// The bundle that holds this manifest.
    Bytes Pack() const;

    /// Replaces an entry of the same name.
    void Add(Entry entry);

    const std::vector<std::string>& Names() const { return _names; }
    const std::vector<std::string>& NamesWithVariant() const { return _namesWithVariant; }
    /// All zero for a name that is not listed.
    BundleHash128 HashOf(const std::string& name) const;
    std::vector<std::string> DependenciesOf(const std::string& name) const;

private:
    std::map<std::string, Entry> _entries;
    std::vector<std::string> _names;
    std::vector<std::string> _namesWithVariant;
};

}  // namespace Engine
