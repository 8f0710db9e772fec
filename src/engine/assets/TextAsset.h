#pragma once

#include "engine/assets/AssetSource.h"

namespace Engine {

/// A file of UTF-8 text.
struct TextAsset {
    /// Reads `path` + ".csv", ".json" or ".txt".
    static std::shared_ptr<TextAsset> Load(AssetSource& source, const std::string& path) {
        for (const char* extension : {".csv", ".json", ".txt"}) {
            if (auto text = source.ReadText(path + extension)) {
                return std::make_shared<TextAsset>(TextAsset{std::move(*text)});
            }
        }
        return nullptr;
    }

    std::string text;
};

}  // namespace Engine
