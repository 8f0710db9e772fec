#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "bake/frame/Cache.h"
#include "bake/frame/Job.h"
#include "bake/frame/OutputLedger.h"
#include "bake/frame/Workspace.h"

namespace Bake {

/// The hash of each source file of a step, by its path from the project's root.
using CodeHashes = std::map<std::string, std::string>;

/// One kind of asset being baked: jobs are queued, then run on all cores unless the cache has their results.
class Step {
public:
    struct Settings {
        std::string name;
        std::filesystem::path project, build, cache;
        CodeHashes code;
        /// When given, only the jobs whose names contain one of these run, and nothing is removed.
        std::vector<std::string> only;
    };

    /// A queued job and what its result depends on besides the files it reads.
    struct Task {
        std::string name;
        std::function<void(Job&)> work;
        /// Whatever the work captured that its name does not tell.
        std::string parameters;
        /// The beginnings of the paths of the source files that shape the result. All of the step's when empty.
        std::vector<std::string> code;
        /// For work that is not thread-safe, such as drawing: it runs on the calling thread, after the other jobs.
        bool onMainThread = false;
    };

    explicit Step(Settings settings);

    /// For finding the jobs. What is read here is not noted as an input of any of them.
    Workspace& Files() { return _workspace; }

    /// `name` is unique in the step; as a rule it is the path of the main source. `work` reports faults by throwing.
    Task& Add(std::string name, std::function<void(Job&)> work);
    /// Runs the queued jobs, so that the ones added afterwards can read what these wrote.
    void Run();
    /// Whether a job that has run so far gave that file.
    bool HasWritten(const std::string& path) const { return _ledger.IsInstalled(path); }
    /// Runs what is still queued and removes stale outputs. False when a job has failed.
    bool Finish();

private:
    void Perform(const Task& task);
    Cache::Result Produce(const Task& task, bool& hasWorked);
    void ReportDone(const Task& task, bool hasWorked);
    void ReportFailure(const Task& task, std::string_view message);
    std::string KeyOf(const Task& task) const;
    std::filesystem::path HashesFile() const;
    bool IsWanted(const Task& task) const;

    Settings _settings;
    Workspace _workspace;
    Cache _cache;
    OutputLedger _ledger;
    std::deque<Task> _queue;
    std::mutex _reportMutex;
    size_t _total = 0, _done = 0, _failed = 0;
};

}  // namespace Bake
