#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Lumo.h"
#include "data/saves/LocalCharacterInfoData.h"

namespace Engine {
class AssetSource;
}

namespace Lumo {

/// The rules by which an outfit is drawn at random from what the player has.
struct RandomPartsAsset {
    /// How likely a category is to get an item, from 0 to 1.
    struct CategoryRate {
        Parts PartsType = Parts::None;
        float Rate = 1;

        REFLECTED_RECORD(CategoryRate)
    };

    /// The file `<path>.json`.
    static std::shared_ptr<RandomPartsAsset> Load(AssetSource& source, const std::string& path);

    /// One of that gender's presets, or else random items and a random motion.
    LocalCharacter Draw(Gender gender) const;

    /// How likely a preset is.
    float _typeSelectRate = 0.5f;
    std::vector<LocalCharacter> _presets;
    std::vector<CategoryRate> _categoryRates;

    REFLECTED_RECORD(RandomPartsAsset)
};

/// Keeps the game's data assets.
struct DataAssetUtility {
    static constexpr const char* DataAssetFolder = "DataAsset";

    /// From the bundle of that folder, or else from the built-in resources.
    static void Load();
    /// Null when neither has it.
    static inline std::shared_ptr<const RandomPartsAsset> RandomParts;
};

}  // namespace Lumo
