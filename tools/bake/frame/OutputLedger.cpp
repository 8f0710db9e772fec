/*
 * Remembers the hash and stamp of each output across runs, in a text file that the constructor
 * loads and Save writes. Install marks an output with its job and touches the file only when its
 * hash or stamp differs. What still has no job at the end is stale, so RemoveStale must come after
 * the last Install.
 */
#include "bake/frame/OutputLedger.h"

#include <fmt/format.h>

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

void OutputLedger::Install(const std::string& job, const Cache::Result& result, const Cache& cache) {
    // The server's tree holds each bundle six times; such twins share their bytes on disk.
    std::map<std::string, fs::path> twins;
    for (const auto& [path, hash] : result) {
        Entry& entry = Reserve(job, path);
        const fs::path file = _workspace.Locate(path);
        // Noted even when the file is up to date, so that a later twin can link to it.
        const auto [twin, isFirst] = twins.emplace(hash, file);
        if (entry.hash != hash || entry.stamp != StampOf(file)) {
            if (isFirst) {
                WriteFile(file, cache.Fetch(hash));
            } else {
                LinkFile(twin->second, file);
            }
            // Set after the write: if that throws, the old values stay for the next run to
            // compare.
            entry.hash = hash;
            entry.stamp = StampOf(file);
        }
        _workspace.Remember(path, hash);
    }
}

OutputLedger::Entry& OutputLedger::Reserve(const std::string& job, const std::string& path) {
    std::lock_guard lock(_mutex);
    Entry& entry = _entries[path];
    if (!entry.job.empty()) throw std::runtime_error(fmt::format("{} is also written by {}", path, entry.job));
    entry.job = job;
    return entry;
}

bool OutputLedger::IsInstalled(const std::string& path) const {
    // An entry loaded from an earlier run has no job and does not count. No lock is taken, so no
    // jobs may be running.
    const auto entry = _entries.find(path);
    return entry != _entries.end() && !entry->second.job.empty();
}

void OutputLedger::RemoveStale() {
    std::erase_if(_entries, [this](const auto& item) {
        const auto& [path, entry] = item;
        if (!entry.job.empty()) return false;
        // A file with another stamp has been taken over by another step.
        if (entry.stamp != StampOf(_workspace.Locate(path))) return true;
        std::error_code notEmpty;
        // For "resources/ui/a.png" this removes the file, then "resources/ui" if it is empty, and
        // stops at "resources", which has no parent.
        for (fs::path gone = path; gone.has_parent_path() && fs::remove(_workspace.Locate(gone), notEmpty);)
            gone = gone.parent_path();
        return true;
    });
}

void OutputLedger::Save() const {
    std::string text;
    // A new path whose job failed to install it has no hash, and its line could not be read back.
    for (const auto& [path, entry] : _entries)
        if (!entry.hash.empty()) text += fmt::format("{} {} {}\n", entry.hash, entry.stamp, path);
    WriteFile(_file, text);
}

}  // namespace Bake
