/*
 * Reads files below a folder and shares the assets decoded from them. Loading goes through a table
 * of weak pointers keyed by type and path, so an asset is decoded again only after its last holder
 * has let go of it or an earlier load has failed.
 */
#include "engine/assets/AssetSource.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/Console.h"

namespace Engine {
namespace {

std::shared_ptr<AssetSource>& BuiltIn() {
    static std::shared_ptr<AssetSource> source =
        std::make_shared<FolderSource>(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources");
    return source;
}

// Paths also come from downloaded tables.
bool StaysInside(const std::string& file) {
    // With slashes around the path one search finds a `..` at its start, middle or end, while
    // `a..b` passes.
    return !file.starts_with('/') && ("/" + file + "/").find("/../") == std::string::npos;
}

}  // namespace

std::optional<std::string> AssetSource::ReadText(const std::string& file) const {
    const auto bytes = Read(file);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::shared_ptr<void> AssetSource::LoadShared(std::type_index type, const std::string& path, Loader load) {
    // The reference survives even if `load` brings in further assets, as a map's entries stay put
    // when others are added.
    std::weak_ptr<void>& known = _loaded[{type, path}];
    if (auto asset = known.lock()) return asset;
    try {
        auto asset = load(*this, path);
        known = asset;
        return asset;
    } catch (const std::exception& error) {
        Console::Error(fmt::format("{} is damaged: {}", path, error.what()));
        return nullptr;
    }
}

bool FolderSource::Has(const std::string& file) const {
    std::error_code ignored;
    return StaysInside(file) && std::filesystem::is_regular_file(_root / file, ignored);
}

std::optional<Bytes> FolderSource::Read(const std::string& file) const {
    if (!Has(file)) return std::nullopt;
    std::ifstream stream(_root / file, std::ios::binary | std::ios::ate);
    if (!stream) return std::nullopt;
    Bytes bytes(static_cast<size_t>(stream.tellg()));
    stream.seekg(0).read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that yields fewer bytes than measured counts as unreadable.
    if (!stream) return std::nullopt;
    return bytes;
}

AssetSource& Resources() {
    return *BuiltIn();
}

void SetResources(std::shared_ptr<AssetSource> source) {
    BuiltIn() = std::move(source);
}

}  // namespace Engine
