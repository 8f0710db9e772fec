#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Bake {

/// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces the file in one step and makes its folders, so that no other process sees half of it.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Makes `file` a second name of `original`, or a copy where the file system has no such thing.
void LinkFile(const std::filesystem::path& original, const std::filesystem::path& file);

/// A word that changes whenever the file does; "-" for a missing file.
std::string StampOf(const std::filesystem::path& file);

/// SHA-256 cut to 128 bits, in hexadecimal.
std::string Hash(std::string_view bytes);

/// "ui/icons/heart.svg" without its ".svg".
std::string WithoutExtension(std::string_view path);

}  // namespace Bake
