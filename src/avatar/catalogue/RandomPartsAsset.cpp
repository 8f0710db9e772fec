/*
 * Builds a random outfit from rules read out of a JSON asset. `DataAssetUtility::Load` fills the
 * shared `RandomParts` pointer, and `Draw` reads those rules without changing them. Lists are
 * tested for being empty before anything is picked from them.
 */
#include "avatar/catalogue/RandomPartsAsset.h"

#include "avatar/catalogue/ItemOrder.h"
#include "delivery/bundles/ResourceLoad.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

namespace Lumo {
namespace {

bool Happens(float rate) {
    return Random::Range(0.f, 1.f) < rate;
}

// The list must not be empty, as no index would then be valid.
template <class T>
const T& AnyOf(const std::vector<T>& choices) {
    return choices[Random::Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

DESCRIBE_RECORD(RandomPartsAsset::CategoryRate) {
    MEMBERS(PartsType, Rate);
}

DESCRIBE_RECORD(RandomPartsAsset) {
    MEMBERS(_typeSelectRate, _presets, _categoryRates);
}

std::shared_ptr<RandomPartsAsset> RandomPartsAsset::Load(AssetSource& source, const std::string& path) {
    const std::optional<std::string> text = source.ReadText(path + ".json");
    if (!text) return nullptr;
    auto asset = std::make_shared<RandomPartsAsset>();
    Engine::Read(*asset, Value::FromJson(*text));
    return asset;
}

LocalCharacter RandomPartsAsset::Draw(Gender gender) const {
    std::vector<LocalCharacter> presets = _presets;
    std::erase_if(presets, [&](const LocalCharacter& preset) { return preset.Gender != gender; });
    // Without a preset for this gender the chance is not even tried and the outfit is drawn item
    // by item. With two presets and a rate of 0.5, about half the draws return one of the two.
    if (!presets.empty() && Happens(_typeSelectRate)) return AnyOf(presets);

    LocalCharacter drawn{-1, gender};
    for (const CategoryRate& category : _categoryRates) {
        const std::vector<int> items = ItemOrder::GetPurchaseAndFreePartsIndexList(gender, category.PartsType);
        // A category that has no items or loses its chance adds nothing to the outfit.
        if (!items.empty() && Happens(category.Rate)) drawn.PartsList.push_back(AnyOf(items));
    }
    if (const std::vector<int> motions = ItemOrder::GetPurchaseAndFreeMotionIndexList(gender); !motions.empty())
        drawn.MotionIndex = AnyOf(motions);
    return drawn;
}

void DataAssetUtility::Load() {
    const std::string path = std::string(DataAssetFolder) + "/RandomPartsAsset";
    RandomParts = ResourceLoad::Load<RandomPartsAsset>(DataAssetFolder, path + ".json", false);
    // Reached only when the bundle gave null; this path goes without the extension.
    if (!RandomParts) RandomParts = ResourceLoad::Load<RandomPartsAsset>(path);
}

}  // namespace Lumo
