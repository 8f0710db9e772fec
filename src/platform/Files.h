#pragma once

#include <filesystem>
#include <optional>

#include "platform/Bytes.h"
#include "platform/Errors.h"

/// Whole-file operations. None of them throws.
namespace Platform::Files {

using Path = std::filesystem::path;

constexpr std::size_t DefaultSizeLimit = 256 << 20;

/// Whether there is a regular file at `path`.
bool Exists(const Path& path);

/// The file's content; nothing when it is missing, unreadable, no regular file or longer than `sizeLimit`.
std::optional<Bytes> Read(const Path& path, std::size_t sizeLimit = DefaultSizeLimit);

/// Replaces the file so that a crash at any moment leaves its old or its new content. Creates missing folders.
[[nodiscard]] ErrorText Write(const Path& path, ByteView content);

/// Whether a file was there and is now gone.
bool Delete(const Path& path);

/// Whether the folder exists afterwards.
bool CreateFolder(const Path& path);

/// `folder`/`name` for a name from outside; nothing when it is empty or absolute or has a "", "." or ".." step.
std::optional<Path> Below(const Path& folder, std::string_view name);

/// The folder of the running program, beside which the resources and the default settings lie.
Path ProgramFolder();

}  // namespace Platform::Files
