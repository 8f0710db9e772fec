#include "bake/frame/OutputLedger.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <sstream>
#include <stdexcept>

#include "bake/frame/Files.h"
#include "bake/frame/Workspace.h"

namespace Bake {

namespace fs = std::filesystem;

OutputLedger::OutputLedger(Workspace& workspace, const std::string& step)
    : _workspace(workspace), _file(workspace.Locate("bake/" + step + ".outputs")) {
    std::istringstream lines(ReadFile(_file).value_or(""));
    for (std::string hash, stamp, path; lines >> hash >> stamp >> std::ws && std::getline(lines, path);)
        _entries[path] = {hash, stamp};
}

void OutputLedger::Install(const std::string& job, const std::string& path, const std::string& hash,
                           const fs::path& source) {
    std::unique_lock lock(_mutex);
    Entry& entry = _entries[path];
    if (!entry.job.empty()) throw std::runtime_error(fmt::format("{} is also written by {}", path, entry.job));
    entry.job = job;
    lock.unlock();

    if (entry.hash != hash || entry.stamp != StampOf(path)) {
        const auto bytes = ReadFile(source);
        if (!bytes || Hash(*bytes) != hash) {
            fs::remove(source);
            throw std::runtime_error("the cached copy of " + path + " was damaged and has been dropped; bake again");
        }
        WriteFile(_workspace.Locate(path), *bytes);
        entry.hash = hash;
        entry.stamp = StampOf(path);
    }
    _workspace.Remember(path, hash);
}

bool OutputLedger::IsInstalled(const std::string& path) const {
    const auto entry = _entries.find(path);
    return entry != _entries.end() && !entry->second.job.empty();
}

void OutputLedger::RemoveStale() {
    std::erase_if(_entries, [this](const auto& item) {
        const auto& [path, entry] = item;
        if (!entry.job.empty()) return false;
        // A file with another stamp has been taken over by another step.
        if (entry.stamp != StampOf(path)) return true;
        std::error_code notEmpty;
        for (fs::path gone = path; gone.has_parent_path() && fs::remove(_workspace.Locate(gone), notEmpty);)
            gone = gone.parent_path();
        return true;
    });
}

void OutputLedger::Save() const {
    std::string text;
    for (const auto& [path, entry] : _entries)
        if (!entry.hash.empty()) text += fmt::format("{} {} {}\n", entry.hash, entry.stamp, path);
    WriteFile(_file, text);
}

std::string OutputLedger::StampOf(const std::string& path) const {
    struct stat status;
    if (stat(_workspace.Locate(path).c_str(), &status) != 0) return "-";
    return fmt::format("{}@{}.{}", status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

}  // namespace Bake
