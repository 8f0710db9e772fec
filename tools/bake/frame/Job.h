#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "bake/frame/Workspace.h"

namespace Bake {

/// What one piece of work reads and writes through. Everything read is noted, so the work runs again only when one
/// of those files has changed. It may be used from several threads.
class Job {
public:
    explicit Job(Workspace& workspace) : _workspace(workspace) {}

    /// Throws when the file is missing.
    std::string Read(const std::string& path);
    bool Exists(const std::string& path);
    std::vector<std::string> List(const std::string& folder, const std::string& suffix = "");
    /// Notes a file that some library is going to open itself, and says where it is.
    std::filesystem::path Depend(const std::string& path);
    /// The same without noting it, for a folder in which such a library looks.
    std::filesystem::path Locate(const std::string& path) const { return _workspace.Locate(path); }

    /// The file appears once the job has succeeded.
    void Write(const std::string& path, std::string bytes);
    void Write(const std::string& path, std::span<const uint8_t> bytes);

    /// The hash of each file read.
    const std::map<std::string, std::string>& Inputs() const { return _inputs; }
    /// The bytes of each file written.
    const std::map<std::string, std::string>& Outputs() const { return _outputs; }

private:
    void Note(const std::string& path, std::string hash);

    Workspace& _workspace;
    std::mutex _mutex;
    std::map<std::string, std::string> _inputs, _outputs;
};

}  // namespace Bake
