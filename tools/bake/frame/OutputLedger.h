#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "bake/frame/Cache.h"

namespace Bake {

/// Which files a step has put into the build folder, so that unchanged ones are left alone and stale ones removed.
class OutputLedger {
public:
    OutputLedger(Workspace& workspace, const std::string& step);

    /// Copies a job's files from the cache. Throws when another job of this run has written one of them.
    void Install(const std::string& job, const Cache::Result& result, const Cache& cache);
    bool IsInstalled(const std::string& path) const;
    /// Deletes what earlier runs wrote and this one did not.
    void RemoveStale();
    void Save() const;

private:
    struct Entry {
        std::string hash, stamp;
        /// Empty until a job of this run writes the file.
        std::string job;
    };

    Entry& Reserve(const std::string& job, const std::string& path);

    Workspace& _workspace;
    std::filesystem::path _file;
    std::mutex _mutex;
    std::map<std::string, Entry> _entries;
};

}  // namespace Bake
