#pragma once

#include <memory>
#include <vector>

#include "data/tables/CatalogueRows.h"

namespace Engine {
struct Sprite;
}

namespace Lumo {

/// The shop's packages, and the new marks that a started one puts on its kinds of content.
struct PackageItemUtility {
    /// Null when neither table has the index.
    static const PackageItemCSVData* GetPackageItemInfo(int index);
    /// The rows that are shown. Sorted, the new ones come first, and the higher index first within each group.
    static std::vector<const PackageItemCSVData*> GetPackageItemList(bool sorting);
    /// Those of the sorted list that an advertisement starts.
    static std::vector<const PackageItemCSVData*> GetAdPackageList();
    static std::shared_ptr<Engine::Sprite> GetPackageItemThumbnailImage(int index);
    /// In minutes.
    static int64_t GetAdPackageDuration(int index);

    /// None for anything but a single category.
    static PurchasePartsType PartsTypeConvertPurchasePartsType(Parts parts);
    static Parts PurchasePartsTypeConvertParts(PurchasePartsType kind);

    /// Stays after the package's end, until the shop has noticed it.
    static bool IsPurchaseNewMark(Parts parts);
    /// Goes with the package's end.
    static bool IsPurchaseNewMark(PurchasePartsType kind);
};

}  // namespace Lumo
