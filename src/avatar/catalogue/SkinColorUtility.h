#pragma once

#include <vector>

#include "core/Lumo.h"
#include "data/tables/CatalogueRows.h"

namespace Lumo {

/// The catalogue of skin colours. Its lists are filtered and sorted like those of `PartsUtility`.
struct SkinColorUtility {
    using Rows = std::vector<const SkinColorCSVData*>;

    static constexpr const char* SkinColorThumbnailFolder = "Textures/PartsThumbnail";
    static constexpr const char* SkinColorObjectFolder = "Parts";

    /// Null for an unknown index.
    static const SkinColorCSVData* GetSkinColorInfo(int index);
    static Rows GetSkinColorList(Gender gender, bool isDefaultSorting);
    static Rows GetSkinColorList(Gender gender, PurchaseType purchaseType, bool isDefaultSorting);
    /// White for a missing row or a faulty colour.
    static Color GetSkinColor(int index);
};

}  // namespace Lumo
