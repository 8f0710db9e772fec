/*
 * Picks decoration rows and finds thumbnails for the item catalogues. `Thumbnail` asks
 * `HasThumbnail` whether the picture is at hand, and both build the bundle's name with `Folder`,
 * so that the check and the load mean the same bundle.
 */
#include "avatar/catalogue/CatalogueRules.h"

#include "data/tables/CSVDataManager.h"
#include "engine/render/Sprite.h"

namespace Lumo::CatalogueRules {

std::vector<const DecorationItemCSVData*> DecorationRows(const std::vector<DecorationItemType>& types,
                                                         PurchaseType purchaseType, bool isDefaultSorting) {
    auto rows = VisibleRows(CSVDataManager::DECORATIONITEMINFO.Filled(), [&](const DecorationItemCSVData& row) {
        return row.PurchaseType == purchaseType && std::ranges::find(types, row.ItemType) != types.end();
    });
    if (isDefaultSorting) SortBySource(rows);
    return rows;
}

std::string Folder(const std::string& folder, const std::string& subFolder) {
    return subFolder.empty() ? folder : folder + "/" + subFolder;
}

bool HasThumbnail(const OfferedRow* row, const std::string& thumbnailFolder) {
    return row && (row->IsDefaultResource || ResourceLoad::IsCached(Folder(thumbnailFolder, row->ThumbnailFileFolder)));
}

std::shared_ptr<Sprite> Thumbnail(const OfferedRow* row, const std::string& thumbnailFolder) {
    // Has to come before the next check, which is false for a missing row too and would turn this
    // null into the question mark.
    if (!row) return nullptr;
    if (!HasThumbnail(row, thumbnailFolder)) return ResourceLoad::Load<Sprite>(DefaultThumbnailResourcePath);
    return LoadArt<Sprite>(*row, Folder(thumbnailFolder, row->ThumbnailFileFolder), row->ThumbnailFileName, ".png");
}

}  // namespace Lumo::CatalogueRules
