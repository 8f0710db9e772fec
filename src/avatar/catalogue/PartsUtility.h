#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Lumo.h"
#include "data/tables/CatalogueRows.h"

namespace Engine {
struct Model;
struct Sprite;
}  // namespace Engine

namespace Lumo {

/// The catalogue of wearable items. A list holds only visible rows, and none for a gender of None.
struct PartsUtility {
    using Rows = std::vector<const PartsCSVData*>;

    static constexpr const char* PartsThumbnailFolder = "Textures/PartsThumbnail";
    static constexpr const char* PartsObjectFolder = "Parts";
    /// The folder of each category's models.
    static const std::map<Parts, std::string> PartsFolerPath;

    /// Null for an unknown index.
    static const PartsCSVData* GetPartsInfo(int partsIndex);
    /// The whole table, hidden rows too.
    static const CSVDictionary<int, PartsCSVData>& GetPartsInfoList();
    /// Sorted: new before old, within each built-in before downloaded, then by falling index.
    static Rows GetPartsInfoList(Gender gender, Parts parts, PurchaseType purchaseType, bool isDefaultSorting);
    /// Sorted: just granted, new, the rest; each by falling index.
    static Rows GetPartsInfoList(Gender gender, Parts parts, bool isDefaultSorting);
    static bool IsContainsNewItem(Parts parts, Gender gender);
    /// Whether a figure of `gender` may wear the item: it is not the other figure's. A figure of None wears anything.
    static bool IsWearableBy(const PartsCSVData& row, Gender gender);

    static bool IsSetParts(Parts parts) { return !IsSingleCategory(parts); }
    /// The category under which an item that covers `parts` is listed.
    static Parts GetPartsType(Parts parts) { return IsSetParts(parts) ? Parts::Set : parts; }
    static ZoomType GetZoomType(Parts parts);

    /// Empty for anything but a single category.
    static std::string GetPartsObjectPath(Parts parts);
    /// Nothing for a missing or built-in row.
    static std::optional<std::string> GetPartsObjectBundleName(int partsIndex);
    /// The item's model, ready for `PartsController::Create`. Null when it cannot be loaded.
    static std::shared_ptr<const Model> GetPartsObject(int partsIndex);
    /// The question mark while its bundle is not on the device.
    static std::shared_ptr<Sprite> GetPartsThumbnailImage(int partsIndex);
    static bool IsValidThumbnailBundle(int partsIndex);
};

}  // namespace Lumo
