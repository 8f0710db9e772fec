/*
 * Keeps the bytes of written files under their hash and, for each key, records of which inputs
 * gave which outputs. A key may have several records, as the inputs are not part of it: Find looks
 * for one whose inputs match the present files. Step takes a Claim before it works, Store then
 * saves the result, and Fetch later hands out the bytes.
 */
#include "bake/frame/Cache.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <sstream>

#include "bake/frame/Files.h"
#include "bake/frame/Job.h"

namespace Bake {

namespace fs = std::filesystem;

Cache::Claim::Claim(const Cache& cache, const std::string& key) {
    fs::create_directories(cache.RecordsOf(key));
    // The lock sits on the key's folder and goes when the descriptor closes. O_CLOEXEC keeps
    // programs started meanwhile from holding it longer.
    _descriptor = open(cache.RecordsOf(key).c_str(), O_RDONLY | O_CLOEXEC);
    flock(_descriptor, LOCK_EX);
}

Cache::Claim::~Claim() {
    close(_descriptor);
}

std::optional<Cache::Result> Cache::Find(const std::string& key, Workspace& workspace) const {
    std::error_code absent;
    for (const auto& entry : fs::directory_iterator(RecordsOf(key), absent)) {
        // WriteFile's temporaries begin with a dot.
        if (entry.path().filename().string().starts_with('.')) continue;
        const auto record = ReadFile(entry.path());
        // A record is named by its own hash, so a damaged one is passed over here.
        if (!record || Hash(*record) != entry.path().filename()) continue;
        if (auto result = Match(*record, workspace)) return result;
    }
    return std::nullopt;
}

// A record has one line for each file: "in" or "out", its hash, and its path.
std::optional<Cache::Result> Cache::Match(const std::string& record, Workspace& workspace) const {
    Result result;
    std::istringstream lines(record);
    for (std::string kind, hash, path; lines >> kind >> hash >> std::ws && std::getline(lines, path);) {
        if (kind == "in" ? workspace.HashOf(path) != hash : !fs::exists(FileOf(hash))) return std::nullopt;
        if (kind == "out") result[path] = hash;
    }
    return result;
}

Cache::Result Cache::Store(const std::string& key, const Job& job) const {
    std::string record;
    Result result;
    for (const auto& [path, hash] : job.Inputs()) record += fmt::format("in {} {}\n", hash, path);
    for (const auto& [path, bytes] : job.Outputs()) {
        const std::string& hash = result[path] = Hash(bytes);
        if (!fs::exists(FileOf(hash))) WriteFile(FileOf(hash), bytes);
        record += fmt::format("out {} {}\n", hash, path);
    }
    // The record comes last, so that whoever finds it finds its files too.
    WriteFile(RecordsOf(key) / Hash(record), record);
    return result;
}

std::string Cache::Fetch(const std::string& hash) const {
    if (auto bytes = ReadFile(FileOf(hash)); bytes && Hash(*bytes) == hash) return std::move(*bytes);
    // With the file gone, Match rejects the records that name it, and the next run does the work
    // again.
    fs::remove(FileOf(hash));
    throw std::runtime_error("a cached file was damaged and has been dropped; bake again");
}

fs::path Cache::FileOf(const std::string& hash) const {
    return _folder / "files" / hash.substr(0, 2) / hash;
}

fs::path Cache::RecordsOf(const std::string& key) const {
    return _folder / "jobs" / key.substr(0, 2) / key;
}

}  // namespace Bake
