#include "platform/desktop/LockedFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <limits>
#include <system_error>

#include "platform/Files.h"

namespace Platform {

LockedFolder::LockedFolder(const std::filesystem::path& path) {
    Files::CreateFolder(path);
    _lock = open((path / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_lock < 0) {
        const std::string reason = std::generic_category().message(errno);
        throw DeviceError("cannot use the data folder " + path.string() + ": " + reason);
    }
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_lock);
        throw DeviceError("another copy of the game is already running with the data folder " + path.string());
    }
    _path = std::filesystem::canonical(path);
}

LockedFolder::~LockedFolder() {
    close(_lock);
}

std::uint64_t LockedFolder::FreeBytes() const {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(_path, error);
    // A file system that cannot tell must not lock the player out; a write that fails is reported anyway.
    return error ? std::numeric_limits<std::uint64_t>::max() : space.available;
}

}  // namespace Platform
