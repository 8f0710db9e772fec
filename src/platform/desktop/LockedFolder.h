#pragma once

#include "platform/DataFolder.h"

namespace Platform {

/// A data folder that only one running copy of the game can hold.
class LockedFolder : public DataFolder {
public:
    /// Creates the folder. Throws DeviceError when it cannot be made or another copy holds it; one that cannot be
    /// written is told on standard error and used as it is.
    explicit LockedFolder(const std::filesystem::path& path);
    ~LockedFolder() override;

    const std::filesystem::path& Path() const override { return _path; }
    std::uint64_t FreeBytes() const override;

private:
    std::filesystem::path _path;
    int _lock = -1;
};

}  // namespace Platform
