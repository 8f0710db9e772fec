/*
 * Turns a JSON list of bundles into a manifest and back. Loading checks the names and the hash of
 * each entry before it is added, and a single bad entry costs the whole manifest. Entries live in
 * a map for look-up by name, while a separate list keeps the order in which names first came.
 * Packing walks that list, so the order survives a round trip.
 */
#include "engine/assets/BundleManifest.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/assets/Bundle.h"
#include "engine/reflect/Value.h"
#include "platform/Crypto.h"
#include "platform/Files.h"

namespace Engine {
namespace {

// 4 MiB of JSON text; anything longer is turned away before it is parsed.
constexpr size_t SizeLimit = 4 << 20;

const std::string& ReadName(const Value& value) {
    const std::string& name = value.AsText();
    // A name in the wrong case is refused, not lowered: "Level" fails because its stored form is
    // "level".
    if (name != StoredName(name) || !Platform::Files::Below({}, name)) value.Fail("not a bundle's name");
    return name;
}

BundleManifest::Entry ReadEntry(const Value& value) {
    BundleManifest::Entry entry{ReadName(value["name"]), BundleHash128::Parse(value["hash"].AsText())};
    // Parse answers all zero for malformed text, so this catches that as well as a hash written as
    // 32 zeros.
    if (!entry.hash.IsValid()) value.Fail("not a bundle's hash");
    for (const Value& dependency : value["dependencies"].Items()) entry.dependencies.push_back(ReadName(dependency));
    return entry;
}

}  // namespace

BundleHash128 BundleHash128::Of(std::span<const uint8_t> content) {
    BundleHash128 hash;
    std::copy_n(Platform::Crypto::Sha256(content).begin(), hash.bytes.size(), hash.bytes.begin());
    return hash;
}

BundleHash128 BundleHash128::Parse(std::string_view text) {
    BundleHash128 hash;
    if (text.size() != 2 * hash.bytes.size()) return {};
    for (size_t i = 0; i < hash.bytes.size(); ++i) {
        const char* digits = text.data() + 2 * i;
        // The end pointer shows whether both digits were used: "4g" stops after one and would
        // otherwise pass as 4.
        if (std::from_chars(digits, digits + 2, hash.bytes[i], 16).ptr != digits + 2) return {};
    }
    return hash;
}

std::string BundleHash128::ToText() const {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::shared_ptr<BundleManifest> BundleManifest::Load(AssetSource& source, const std::string& path) {
    const std::optional<std::string> text = source.ReadText(path + ".json");
    if (!text || text->size() > SizeLimit) return nullptr;
    try {
        const Value root = Value::FromJson(*text);
        // An empty list is fine and gives a manifest without entries.
        if (!root["bundles"].IsList()) return nullptr;
        auto manifest = std::make_shared<BundleManifest>();
        for (const Value& entry : root["bundles"].Items()) manifest->Add(ReadEntry(entry));
        return manifest;
    } catch (const DataError&) {
        return nullptr;
    }
}

Bytes BundleManifest::Pack() const {
    Value root = Value::Map();
    Value& bundles = root.Set("bundles", Value::List());
    for (const std::string& name : _names) {
        const Entry& entry = _entries.at(name);
        Value& value = bundles.Add(Value::Map());
        value.Set("name", name);
        value.Set("hash", entry.hash.ToText());
        value.Set("dependencies", Value::List({entry.dependencies.begin(), entry.dependencies.end()}));
    }
    return Bundle::Pack({{std::string(AssetName) + ".json", Platform::ToBytes(root.ToJson(2))}});
}

void BundleManifest::Add(Entry entry) {
    // Copied first, because the entry is moved away in the next step.
    const std::string name = entry.name;
    // False means that an entry was replaced; its name is in the lists already and keeps its
    // place.
    if (!_entries.insert_or_assign(name, std::move(entry)).second) return;
    _names.push_back(name);
    // "ui.hd" ends up in both lists, "ui" only in the first.
    if (name.find('.') != std::string::npos) _namesWithVariant.push_back(name);
}

BundleHash128 BundleManifest::HashOf(const std::string& name) const {
    const auto found = _entries.find(name);
    return found == _entries.end() ? BundleHash128{} : found->second.hash;
}

std::vector<std::string> BundleManifest::DependenciesOf(const std::string& name) const {
    const auto found = _entries.find(name);
    return found == _entries.end() ? std::vector<std::string>{} : found->second.dependencies;
}

}  // namespace Engine
