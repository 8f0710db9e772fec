#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace Lumo {

/// What the command line asks for.
struct Options {
    /// Nothing when it asks only for the help, which is then printed.
    /// Throws `Platform::ConfigError` for a mistake.
    static std::optional<Options> Parse(int argc, const char* const* argv);
    /// "720x1280". Throws `Platform::ConfigError` for anything else.
    static glm::ivec2 ParseSize(const std::string& text);

    std::filesystem::path configFile;
    std::filesystem::path dataFolder;
    std::optional<glm::ivec2> size;
};

}  // namespace Lumo
