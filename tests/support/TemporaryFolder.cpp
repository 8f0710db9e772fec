/*
 * Makes a uniquely named folder for a test, removes it on destruction, and reads and writes whole
 * files.
 */
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>

#include "platform/Files.h"

namespace Testing {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "corvane-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `pattern` holds the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Takes the error so that the destructor does not throw.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void WriteFile(const std::filesystem::path& path, std::string_view content) {
    const Platform::ErrorText error = Platform::Files::Write(path, Platform::AsBytes(content));
    if (!error.empty()) throw std::runtime_error(error);
}

std::string ReadFile(const std::filesystem::path& path) {
    return std::string(Platform::AsText(Platform::Files::Read(path).value_or(Platform::Bytes{})));
}

}  // namespace Testing
