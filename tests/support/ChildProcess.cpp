/*
 * Runs another program by fork and exec and collects its exit status. The constructor prepares the
 * arguments and the environment before the fork, so that the child only has to redirect, change
 * folder and exec. Running checks, waiting and the destructor all go through one collecting
 * method, which stores the status once and for all.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace Testing {
namespace {

// The status shells also give for a command that was not found.
constexpr int CannotStart = 127;

std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> entries;
    entries.reserve(changes.size());
    for (const auto& [name, value] : changes) entries.push_back(std::string(name).append("=").append(value));
    for (char** inherited = environ; *inherited; inherited++) {
        const std::string entry = *inherited;
        // An inherited entry is dropped when its name is among the changes: "PATH=/bin" is cut to
        // "PATH" and looked up.
        if (!changes.contains(entry.substr(0, entry.find('=')))) entries.push_back(entry);
    }
    return entries;
}

// The pointers lead into the strings themselves, so these must stay alive and unchanged until
// exec. The final null marks the end of the array for exec.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

bool Redirect(int stream, const std::filesystem::path& file, int flags) {
    // The copy made by dup2 stays open across exec while the original descriptor closes. A failed
    // open gives -1, which makes dup2 fail too.
    return file.empty() || dup2(open(file.c_str(), flags | O_CLOEXEC, 0644), stream) == stream;
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> arguments, const ChildOptions& options) {
    if (!options.folder.empty()) std::filesystem::create_directories(options.folder);
    std::vector<std::string> environment = EnvironmentWith(options.environment);
    const std::vector<char*> argv = PointersTo(arguments), envp = PointersTo(environment);
    _id = fork();
    if (_id < 0) throw std::runtime_error("cannot start " + arguments[0]);
    if (_id > 0) return;

    // Other threads may hold the allocator's lock, so from here on nothing allocates.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The files are opened before the folder changes, so relative paths start from the parent's
    // folder.
    if (Redirect(STDIN_FILENO, options.input, O_RDONLY) &&
        Redirect(STDOUT_FILENO, options.output, O_WRONLY | O_CREAT | O_TRUNC) &&
        (options.folder.empty() || chdir(options.folder.c_str()) == 0))
        execvpe(argv[0], argv.data(), envp.data());
    // Unlike exit, this runs none of the parent's exit handlers and does not flush its copied
    // buffers a second time.
    _exit(CannotStart);
}

ChildProcess::~ChildProcess() {
    if (IsRunning()) kill(_id, SIGTERM);
    // Gives the program up to ten seconds to end by itself before it is killed.
    for (int tenths = 0; tenths < 100 && IsRunning(); tenths++) usleep(100'000);
    if (IsRunning()) kill(_id, SIGKILL);
    Wait();
}

bool ChildProcess::IsRunning() {
    Collect(WNOHANG);
    return !_status;
}

int ChildProcess::Wait() {
    while (!_status) Collect(0);
    return *_status;
}

void ChildProcess::Collect(int flags) {
    int status = 0;
    // A collected process id may be reused by the system, so it is not asked about again. With
    // WNOHANG a running child gives 0, and the status stays unset.
    if (_status || waitpid(_id, &status, flags) != _id) return;
    // A child ended by SIGTERM, number 15, gives 143.
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace Testing
