#pragma once

#include <filesystem>

namespace Testing {

/// A fresh folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

/// Writes the file and the folders it needs, or throws.
void WriteFile(const std::filesystem::path& path, std::string_view content);

/// Empty when there is no such file.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace Testing
