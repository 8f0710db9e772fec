#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Bake {

class Job;
class Workspace;

/// Finished work, kept by content. Several processes and checkouts may share one cache, and it may be deleted at will.
class Cache {
public:
    /// The hash of each file that a job wrote.
    using Result = std::map<std::string, std::string>;

    /// While it lives, no other process works on the same key: that one waits, and then finds the result.
    class Claim {
    public:
        Claim(const Cache& cache, const std::string& key);
        Claim(const Claim&) = delete;
        ~Claim();

    private:
        int _descriptor;
    };

    explicit Cache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// The result of an earlier run under `key` whose inputs were what they are now.
    std::optional<Result> Find(const std::string& key, Workspace& workspace) const;
    Result Store(const std::string& key, const Job& job) const;
    /// The bytes of a stored file. One that is damaged is dropped, and this throws.
    std::string Fetch(const std::string& hash) const;
    std::filesystem::path FileOf(const std::string& hash) const;

private:
    std::optional<Result> Match(const std::string& record, Workspace& workspace) const;
    std::filesystem::path RecordsOf(const std::string& key) const;

    std::filesystem::path _folder;
};

}  // namespace Bake
