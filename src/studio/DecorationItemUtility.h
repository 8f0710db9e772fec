#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "avatar/catalogue/CatalogueRules.h"
#include "core/Lumo.h"
#include "data/tables/CatalogueRows.h"

namespace Engine {
struct Sprite;
}

namespace Lumo {

/// The catalogue of backgrounds, stickers and speech bubbles.
struct DecorationItemUtility {
    using Rows = std::vector<const DecorationItemCSVData*>;

    static constexpr const char* BGSpriteFolder = "Textures/DecorationItemBG";
    static constexpr const char* UISpriteFolder = "Textures/DecorationItemUI";
    static constexpr const char* BGSpriteThumbnailFolder = "Textures/DecorationItemBGThumbnail";
    /// A sticker is its own thumbnail, so nothing is looked up here.
    static constexpr const char* UISpriteThumbnailFolder = "Textures/DecorationItemUIThumbnail";
    static constexpr const char* DefaultThumbnailResourcePath = CatalogueRules::DefaultThumbnailResourcePath;
    static constexpr const char* DefaultBGThumbnailResourcePath = "Textures/DefaultThumbnail/question mark_02";

    /// Null for an unknown index.
    static const DecorationItemCSVData* GetDecorationItemInfo(int index);
    /// Every row, shown or not, of the downloaded table if there is one.
    static Rows GetDecorationItemList();
    /// The visible rows. Sorted: new before old, built-in before downloaded, then by falling index.
    static Rows GetDecorationItemInfoList(const std::vector<DecorationItemType>& types, PurchaseType purchaseType,
                                          bool isDefaultSorting);
    static Rows GetDecorationItemInfoList(DecorationItemType type, PurchaseType purchaseType);
    /// What a picker offers: the visible rows, less those whose first-login day has yet to grant them.
    static Rows GetOfferedList(DecorationItemType type);
    static bool IsContainsNewItem(DecorationItemType type);

    /// Null for anything but a background that can be loaded.
    static std::shared_ptr<Sprite> GetBGSprite(int index);
    /// These two are null without a row, and a question mark while the row's bundle is not on the device.
    static std::shared_ptr<Sprite> GetUISprite(int index);
    /// The sticker or bubble of `index` as a picker's cell draws it: a copy of its sprite alone, held no larger than
    /// the cell needs on the largest target, and shared by the cells that show it at once. A question mark while its
    /// bundle is away, and its own picture from the first call after the bundle has arrived.
    static std::shared_ptr<Sprite> GetUIThumbnail(int index);
    static std::shared_ptr<Sprite> GetDecorationItemThumbnail(int index);
    static std::shared_ptr<Sprite> QuestionMark();

    static std::optional<std::string> GetDecorationItemBuindleName(int index);
    static bool IsValidThumbnailBundle(int index);
};

/// A sticker or a bubble: what can be placed on the stage.
inline bool IsPlaceable(DecorationItemType type) {
    return type == DecorationItemType::UI || type == DecorationItemType::Speech_Bubble;
}

}  // namespace Lumo
