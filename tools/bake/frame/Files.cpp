/*
 * Reads, replaces, links and fingerprints files for the cache and the ledger.
 */
#include "bake/frame/Files.h"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace Bake {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrank since its size was taken gives nothing, rather than bytes padded with
    // zeros.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::streamsize(size))) return std::nullopt;
    return bytes;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary lies in the same folder because a rename is atomic only within one file
    // system. The thread's number keeps threads that write the same file apart.
    const auto temporary = file.parent_path() / fmt::format(".{}.{}", file.filename().string(), gettid());
    std::ofstream stream(temporary, std::ios::binary);
    stream.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes, so a full disk shows in the check below, before the old file is replaced.
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file.string());
    std::filesystem::rename(temporary, file);
}

void LinkFile(const std::filesystem::path& original, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    // A link cannot be made over an existing name, and copy_file refuses one too.
    std::filesystem::remove(file);
    std::error_code unsupported;
    std::filesystem::create_hard_link(original, file, unsupported);
    if (unsupported) std::filesystem::copy_file(original, file);
}

std::string StampOf(const std::filesystem::path& file) {
    struct stat status;
    if (stat(file.c_str(), &status) != 0) return "-";
    return fmt::format("{}@{}.{}", status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

std::string Hash(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    // Two digits for each of 16 bytes: 7 gives "07", so the hash always has 32 digits.
    return fmt::format("{:02x}", fmt::join(digest, digest + 16, ""));
}

std::string WithoutExtension(std::string_view path) {
    return std::filesystem::path(path).replace_extension().string();
}

}  // namespace Bake
