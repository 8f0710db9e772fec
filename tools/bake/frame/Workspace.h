#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Bake {

/// The files that a bake reads and writes, under paths that are the same in every checkout: "assets/..." lies in the
/// project, and "resources/...", "bundles/...", "content/..." and "work/..." lie in the build folder.
class Workspace {
public:
    Workspace(std::filesystem::path project, std::filesystem::path build);

    std::filesystem::path Locate(const std::string& path) const;
    /// Throws when the file is missing.
    std::string Read(const std::string& path) const;
    /// The files at any depth below `folder` whose names end in `suffix`, sorted. Hidden files are left out.
    std::vector<std::string> List(const std::string& folder, const std::string& suffix = "") const;

    /// The hash of a file, or of the list of a folder's files when `path` ends in a slash. "-" for a missing file.
    std::string HashOf(const std::string& path);
    /// Notes that the file has just been written with content of that hash.
    void Remember(const std::string& path, const std::string& hash);

    /// Carry the hashes of large files from one run to the next, which reads only those that were touched since.
    void LoadHashes(const std::filesystem::path& file);
    void SaveHashes(const std::filesystem::path& file) const;

private:
    std::filesystem::path _project, _build;
    std::mutex _mutex;
    std::map<std::string, std::string> _hashes;
    /// Of each large file, as it was just before it was hashed.
    std::map<std::string, std::string> _stamps;
};

/// Where the game finds the asset `path`: among the built-in resources when `bundle` is empty, else in that bundle.
/// A bundle is staged in one folder below "bundles/", with '+' for each slash of its name.
std::string AssetPath(const std::string& bundle, const std::string& path);

/// The name of the bundle that is staged in "bundles/<folder>".
std::string BundleStagedIn(std::string folder);

/// Where a source below `folder` goes: "<folder>/bundles/<path>" is the asset <path> of the bundle named after the
/// folder of <path>, as the game expects of pictures. The rest is built in.
std::string DestinationOf(const std::string& source, const std::string& folder);

}  // namespace Bake
