/*
 * Turns checkout-independent paths into places on disk and keeps content hashes in memory, so that
 * a file already hashed need not be read again. HashOf fills the cache and Remember replaces an
 * entry after a write, both under one mutex. Large files also get a stamp, which SaveHashes writes
 * out and LoadHashes compares on a later run. The free functions at the end convert between asset
 * paths, bundle names and staging folders.
 */
#include "bake/frame/Workspace.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "bake/frame/Files.h"

namespace Bake {

namespace fs = std::filesystem;

constexpr size_t LargeFileBytes = 16 << 10;

Workspace::Workspace(fs::path project, fs::path build) : _project(std::move(project)), _build(std::move(build)) {}

fs::path Workspace::Locate(const std::string& path) const {
    if (path.starts_with('/')) return path;
    return (path == "assets" || path.starts_with("assets/") ? _project : _build) / path;
}

std::string Workspace::Read(const std::string& path) const {
    auto bytes = ReadFile(Locate(path));
    if (!bytes) throw std::runtime_error("cannot read " + path);
    return std::move(*bytes);
}

std::vector<std::string> Workspace::List(const std::string& folder, const std::string& suffix) const {
    const fs::path root = Locate(folder);
    std::vector<std::string> paths;
    if (!fs::is_directory(root)) return paths;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && !name.starts_with('.') && name.ends_with(suffix))
            paths.push_back(folder / entry.path().lexically_relative(root));
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string Workspace::HashOf(const std::string& path) {
    // A folder's hash covers the names, not the contents, and is never cached, so added or removed
    // files show at once.
    if (path.ends_with('/')) return Hash(fmt::format("{}", fmt::join(List(path.substr(0, path.size() - 1)), "\n")));
    {
        std::lock_guard lock(_mutex);
        if (const auto known = _hashes.find(path); known != _hashes.end()) return known->second;
    }
    // The stamp is taken before the read: if the file changes in between, the old stamp fails to
    // match on the next run and the file is hashed again.
    const std::string stamp = StampOf(Locate(path));
    const auto bytes = ReadFile(Locate(path));
    std::string hash = bytes ? Hash(*bytes) : "-";
    std::lock_guard lock(_mutex);
    if (bytes && bytes->size() >= LargeFileBytes) _stamps[path] = stamp;
    return _hashes[path] = std::move(hash);
}

void Workspace::Remember(const std::string& path, const std::string& hash) {
    std::lock_guard lock(_mutex);
    _hashes[path] = hash;
    // Without a stamp the entry is not saved, so the next run reads the file again.
    _stamps.erase(path);
}

void Workspace::LoadHashes(const fs::path& file) {
    std::istringstream lines(ReadFile(file).value_or(""));
    // The path comes last and takes the rest of the line, so it may contain spaces.
    for (std::string hash, stamp, path; lines >> hash >> stamp >> std::ws && std::getline(lines, path);) {
        if (stamp != StampOf(Locate(path))) continue;
        _hashes[path] = hash;
        _stamps[path] = stamp;
    }
}

void Workspace::SaveHashes(const fs::path& file) const {
    std::string text;
    // Stamps are stored together with a hash and Remember drops just the stamp, so at() finds its
    // entry.
    for (const auto& [path, stamp] : _stamps) text += fmt::format("{} {} {}\n", _hashes.at(path), stamp, path);
    WriteFile(file, text);
}

std::string AssetPath(const std::string& bundle, const std::string& path) {
    if (bundle.empty()) return "resources/" + path;
    std::string folder = bundle;
    std::replace(folder.begin(), folder.end(), '/', '+');
    return "bundles/" + folder + "/" + path;
}

std::string BundleStagedIn(std::string folder) {
    std::replace(folder.begin(), folder.end(), '+', '/');
    return folder;
}

std::string DestinationOf(const std::string& source, const std::string& folder) {
    const std::string path = source.substr(folder.size() + 1);
    if (!path.starts_with("bundles/")) return AssetPath("", path);
    // With folder "assets/ui", the source "assets/ui/bundles/a/b/c.png" is asset "a/b/c.png" of
    // bundle "a/b" and goes to "bundles/a+b/a/b/c.png".
    const std::string asset = path.substr(path.find('/') + 1);
    return AssetPath(asset.substr(0, asset.rfind('/')), asset);
}

}  // namespace Bake
