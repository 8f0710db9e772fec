/*
 * Runs queued jobs and keeps the build folder in line with them. Run sends each wanted task
 * through Perform: Produce gets the result from the cache or by working, the ledger installs the
 * files, and a report counts the task. Finish runs the remainder, and removes stale files only
 * after a full run without failures.
 */
#include "bake/frame/Step.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "bake/frame/Files.h"
#include "bake/frame/Parallel.h"

namespace Bake {

namespace {

/// On a terminal, each line of progress replaces the one before. A log gets a line for each tenth of the jobs.
const char* LineStart(FILE* stream) {
    return isatty(fileno(stream)) ? "\r\x1b[K" : "";
}

}  // namespace

// Members are built in the order of their declaration: the ledger needs the workspace, and all
// read _settings because the parameter has been moved from.
Step::Step(Settings settings)
    : _settings(std::move(settings)),
      _workspace(_settings.project, _settings.build),
      _cache(_settings.cache),
      _ledger(_workspace, _settings.name) {
    _workspace.LoadHashes(HashesFile());
}

Step::Task& Step::Add(std::string name, std::function<void(Job&)> work) {
    // A deque keeps the returned reference valid while more tasks are added, until Run clears the
    // queue.
    return _queue.emplace_back(Task{std::move(name), std::move(work)});
}

void Step::Run() {
    std::erase_if(_queue, [this](const Task& task) { return !IsWanted(task); });
    _total += _queue.size();
    ParallelFor(_queue.size(), [this](size_t i) {
        if (!_queue[i].onMainThread) Perform(_queue[i]);
    });
    for (const Task& task : _queue)
        if (task.onMainThread) Perform(task);
    _queue.clear();
    _ledger.Save();
}

bool Step::Finish() {
    Run();
    // Otherwise the files of failed or unchosen jobs would pass for stale.
    if (_failed == 0 && _settings.only.empty()) _ledger.RemoveStale();
    _ledger.Save();
    _workspace.SaveHashes(HashesFile());
    fmt::print("{}", LineStart(stdout));
    if (_failed > 0) fmt::print(stderr, "{}: {} of {} jobs failed\n", _settings.name, _failed, _total);
    return _failed == 0;
}

void Step::Perform(const Task& task) {
    try {
        bool hasWorked = false;
        // Produce ends before Install begins, so work that throws reserves no outputs.
        _ledger.Install(task.name, Produce(task, hasWorked), _cache);
        ReportDone(task, hasWorked);
    } catch (const std::exception& error) {
        ReportFailure(task, error.what());
    }
}

Cache::Result Step::Produce(const Task& task, bool& hasWorked) {
    const std::string key = KeyOf(task);
    if (auto result = _cache.Find(key, _workspace)) return *result;
    const Cache::Claim claim(_cache, key);
    // Another process may have finished the same work while this one waited for the claim.
    if (auto result = _cache.Find(key, _workspace)) return *result;

    Job job(_workspace);
    task.work(job);
    hasWorked = true;
    return _cache.Store(key, job);
}

void Step::ReportDone(const Task& task, bool hasWorked) {
    std::lock_guard lock(_reportMutex);
    _done++;
    if (!hasWorked) return;
    const bool onTerminal = isatty(STDOUT_FILENO);
    // Of 25 jobs the 3rd gets a line, as 30 / 25 is 1 and 20 / 25 is 0; the 4th gets none, as 40 /
    // 25 is still 1.
    const bool passedATenth = _done * 10 / _total != (_done - 1) * 10 / _total;
    if (!onTerminal && !passedATenth) return;
    fmt::print("{}  {} {}/{} {}{}", LineStart(stdout), _settings.name, _done, _total, task.name,
               onTerminal ? "" : "\n");
    std::fflush(stdout);
}

void Step::ReportFailure(const Task& task, std::string_view message) {
    std::lock_guard lock(_reportMutex);
    _done++;
    _failed++;
    const bool namesItsFile = message.starts_with("assets/");
    fmt::print(stderr, "{}{}{}\n", LineStart(stderr), namesItsFile ? "" : task.name + ": ", message);
}

std::string Step::KeyOf(const Task& task) const {
    // The inputs are unknown before the work has run, so they stand in the cache's records and not
    // in the key. Parameters may hold line breaks and are hashed to stay on one line.
    std::string text = fmt::format("{}\n{}\n{}\n", _settings.name, task.name, Hash(task.parameters));
    for (const std::string& beginning : task.code.empty() ? std::vector<std::string>{""} : task.code) {
        const size_t before = text.size();
        for (const auto& [path, hash] : _settings.code)
            if (path.starts_with(beginning)) text += hash;
        // A beginning that matches nothing would otherwise leave that code out of the key
        // unnoticed.
        if (text.size() == before) throw std::runtime_error("no source file of this step begins with " + beginning);
    }
    return Hash(text);
}

std::filesystem::path Step::HashesFile() const {
    return _workspace.Locate("bake/" + _settings.name + ".inputs");
}

bool Step::IsWanted(const Task& task) const {
    const auto& only = _settings.only;
    return only.empty() || std::any_of(only.begin(), only.end(), [&](const std::string& part) {
               return task.name.find(part) != std::string::npos;
           });
}

}  // namespace Bake
