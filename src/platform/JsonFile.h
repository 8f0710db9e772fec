#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>

/// The small JSON files in which the services keep their state.
namespace Platform::JsonFile {

/// The object in the file; an empty one when the file is missing or damaged.
nlohmann::json Read(const std::filesystem::path& file);

/// Whether the file now holds `object`. A refused write goes to standard error, and the old file stays.
bool Write(const std::filesystem::path& file, const nlohmann::json& object);

}  // namespace Platform::JsonFile
