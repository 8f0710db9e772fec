#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Lumo.h"
#include "data/tables/CatalogueRows.h"

namespace Engine {
struct Clip;
struct Sprite;
}  // namespace Engine

namespace Lumo {

/// The catalogue of motions. A list holds the visible rows of exactly that gender.
struct AvatarAnimationUtility {
    using Rows = std::vector<const AvatarAnimationCSVData*>;

    static constexpr const char* AvatarAnimationFolder = "AvatarAnimation";
    static constexpr const char* AvatarAnimationThumbnailFolder = "Textures/AvatarAnimationThumbnail";

    /// Null for an unknown index.
    static const AvatarAnimationCSVData* GetAvatarAnimationInfo(int animationIndex);
    /// For the motion picker: the new ones, then the rest that the player has; each by falling index.
    static Rows GetAvatarAnimationIInfoList(Gender gender);
    static Rows GetAvatarAnimationIInfoList(PurchaseType purchaseType, Gender gender, bool isDefaultSorting);
    /// First-login grants do not count.
    static bool IsContainsNewItem(Gender gender);
    static bool IsContainsNewItem();

    static std::optional<std::string> GetAvatarAnimationName(int animationIndex);
    static std::optional<std::string> GetAvatarAnimationBundleName(int animationIndex);
    /// Null when it cannot be loaded.
    static std::shared_ptr<const Clip> GetAvatarAnimation(int animationIndex);
    /// The question mark while its bundle is not on the device.
    static std::shared_ptr<Sprite> GetAnimationThumbnail(int animationIndex);
    static bool IsValidThumbnailBundle(int animationIndex);
};

}  // namespace Lumo
