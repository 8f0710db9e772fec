#pragma once

#include <cstdint>
#include <filesystem>

namespace Platform {

/// The folder that keeps the player's files between runs.
class DataFolder {
public:
    virtual ~DataFolder() = default;

    /// Absolute, without a final slash.
    virtual const std::filesystem::path& Path() const = 0;
    virtual std::uint64_t FreeBytes() const = 0;
};

}  // namespace Platform
