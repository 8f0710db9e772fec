/*
 * Passes a job's reads to the workspace, noting the hash of each input, and holds its writes in
 * memory until Cache::Store takes both.
 */
#include "bake/frame/Job.h"

#include <stdexcept>

#include "bake/frame/Files.h"

namespace Bake {

std::string Job::Read(const std::string& path) {
    std::string bytes = _workspace.Read(path);
    // The hash is that of the bytes the job got, not of a later state of the file.
    Note(path, Hash(bytes));
    return bytes;
}

bool Job::Exists(const std::string& path) {
    return std::filesystem::is_regular_file(Depend(path));
}

std::vector<std::string> Job::List(const std::string& folder, const std::string& suffix) {
    Depend(folder + "/");
    return _workspace.List(folder, suffix);
}

std::filesystem::path Job::Depend(const std::string& path) {
    Note(path, _workspace.HashOf(path));
    return _workspace.Locate(path);
}

void Job::Write(const std::string& path, std::string bytes) {
    if (path.starts_with("assets/") || path.starts_with('/') || path.find("../") != std::string::npos)
        throw std::runtime_error(path + " lies outside the build folder");
    std::lock_guard lock(_mutex);
    _outputs[path] = std::move(bytes);
}

void Job::Write(const std::string& path, std::span<const uint8_t> bytes) {
    Write(path, std::string(bytes.begin(), bytes.end()));
}

void Job::Note(const std::string& path, std::string hash) {
    std::lock_guard lock(_mutex);
    // emplace keeps the first hash: if the file changes between two reads, the record no longer
    // matches it and the job runs again.
    _inputs.emplace(path, std::move(hash));
}

}  // namespace Bake
