#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

struct ChildOptions {
    /// Its working folder, made when missing. Empty: this process's.
    std::filesystem::path folder;
    /// Files for standard input and output. Empty: this process's.
    std::filesystem::path input, output;
    /// Laid over this process's environment.
    std::map<std::string, std::string> environment;
};

/// Another program, which is ended with this object or this process at the latest.
class ChildProcess {
public:
    /// The first argument is looked for in PATH.
    explicit ChildProcess(std::vector<std::string> arguments, const ChildOptions& options = {});
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    bool IsRunning();
    /// Its exit status; 128 plus the signal's number when one ended it.
    int Wait();

private:
    void Collect(int flags);

    pid_t _id;
    std::optional<int> _status;
};

}  // namespace Testing
