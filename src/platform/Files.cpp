/*
 * Reads, replaces and deletes whole files through POSIX calls, reporting failure in the result.
 * Write() fills a temporary file with WriteAndFlush() and renames it over the target, so a reader
 * never meets a half-written file. Descriptor closes files on every return path.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace Platform::Files {
namespace {

/// An open file that closes itself.
struct Descriptor {
    int number;

    ~Descriptor() {
        if (number >= 0) close(number);
    }
};

bool WriteAndFlush(const Path& path, ByteView content) {
    const Descriptor file{open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666)};
    if (file.number < 0) return false;
    // write() may take only part of the content or be interrupted by a signal, so the loop goes on
    // with what is left.
    while (!content.empty()) {
        const ssize_t count = write(file.number, content.data(), content.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) content = content.subspan(count);
    }
    return fsync(file.number) == 0;
}

}  // namespace

bool Exists(const Path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::optional<Bytes> Read(const Path& path, std::size_t sizeLimit) {
    // Without O_NONBLOCK a named pipe would hang the game.
    const Descriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    struct stat status {};
    // The check uses the open descriptor and not the path, so it describes the very file that is
    // read below.
    if (file.number < 0 || fstat(file.number, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    if (static_cast<std::size_t>(status.st_size) > sizeLimit) return std::nullopt;

    Bytes content(status.st_size);
    for (std::size_t filled = 0; filled < content.size();) {
        const ssize_t count = read(file.number, content.data() + filled, content.size() - filled);
        // An end before the expected size means the file shrank meanwhile; the result is then
        // nothing rather than content padded with zeros.
        if (count == 0 || (count < 0 && errno != EINTR)) return std::nullopt;
        if (count > 0) filled += count;
    }
    return content;
}

ErrorText Write(const Path& path, ByteView content) {
    const Path folder = path.has_parent_path() ? path.parent_path() : ".";
    // For "save.dat" this is ".save.dat.partial". It lies in the same folder because rename()
    // cannot move a file to another file system.
    const Path temporary = folder / ("." + path.filename().string() + ".partial");
    CreateFolder(folder);
    if (!WriteAndFlush(temporary, content) || rename(temporary.c_str(), path.c_str()) != 0) {
        // Taken before unlink(), which may overwrite errno.
        const std::string reason = std::generic_category().message(errno);
        unlink(temporary.c_str());
        return "Cannot write " + path.string() + ": " + reason;
    }
    // The rename itself is only safe from a power cut once the folder is flushed.
    const Descriptor directory{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (directory.number >= 0) fsync(directory.number);
    return {};
}

bool Delete(const Path& path) {
    return unlink(path.c_str()) == 0;
}

bool CreateFolder(const Path& path) {
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    // Asks for the result instead of using create_directories(), which returns false for a folder
    // that exists already.
    return std::filesystem::is_directory(path, ignored);
}

std::optional<Path> Below(const Path& folder, std::string_view name) {
    // The length is given because the first character is a null, which would otherwise end the
    // string at once.
    if (name.find_first_of(std::string_view("\0\\", 2)) != std::string_view::npos) return std::nullopt;
    // The `<=` lets a last, empty step be seen, so "" and "a/" are refused just as "/a" and "a//b"
    // are.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view step = name.substr(start, end - start);
        if (step.empty() || step == "." || step == "..") return std::nullopt;
        start = end + 1;
    }
    return folder / name;
}

Path ProgramFolder() {
    std::error_code ignored;
    // On Linux this link leads to the running executable. If it cannot be read, the result is an
    // empty path.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

}  // namespace Platform::Files
