#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

namespace Bake {

class Workspace;

/// Which files a step has put into the build folder, so that unchanged ones are left alone and stale ones removed.
class OutputLedger {
public:
    OutputLedger(Workspace& workspace, const std::string& step);

    /// Makes `path` a copy of `source`, whose hash is `hash`. Throws when another job of this run has written it.
    void Install(const std::string& job, const std::string& path, const std::string& hash,
                 const std::filesystem::path& source);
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

    std::string StampOf(const std::string& path) const;

    Workspace& _workspace;
    std::filesystem::path _file;
    std::mutex _mutex;
    std::map<std::string, Entry> _entries;
};

}  // namespace Bake
