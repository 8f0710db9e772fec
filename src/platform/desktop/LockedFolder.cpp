#include "platform/desktop/LockedFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>

#include <limits>
#include <system_error>

#include "platform/Files.h"

namespace Platform {

LockedFolder::LockedFolder(const std::filesystem::path& path) {
    if (!Files::CreateFolder(path)) throw DeviceError("cannot make the data folder " + path.string());
    const std::filesystem::path lock = path / ".lock";
    _lock = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    const int error = errno;
    if (_lock < 0 && (error == EROFS || error == EACCES)) {
        // What the folder holds is still played, though nothing new can be kept: each refused save is told. A
        // folder that nobody can write needs no lock, but one that it already has is honoured.
        fmt::print(stderr, "The data folder {} cannot be written: this run keeps nothing\n", path.string());
        _lock = open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    } else if (_lock < 0) {
        throw DeviceError("cannot use the data folder " + path.string() + ": " +
                          std::generic_category().message(error));
    }
    if (_lock >= 0 && flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_lock);
        throw DeviceError("another copy of the game is already running with the data folder " + path.string());
    }
    _path = std::filesystem::canonical(path);
}

LockedFolder::~LockedFolder() {
    if (_lock >= 0) close(_lock);
}

std::uint64_t LockedFolder::FreeBytes() const {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(_path, error);
    // A file system that cannot tell must not lock the player out; a write that fails is reported anyway.
    return error ? std::numeric_limits<std::uint64_t>::max() : space.available;
}

}  // namespace Platform
