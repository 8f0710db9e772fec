#include "avatar/catalogue/CatalogueRules.h"

#include "engine/render/Sprite.h"

namespace Lumo::CatalogueRules {

std::string Folder(const std::string& folder, const std::string& subFolder) {
    return subFolder.empty() ? folder : folder + "/" + subFolder;
}

bool HasThumbnail(const OfferedRow* row, const std::string& thumbnailFolder) {
    return row && (row->IsDefaultResource || ResourceLoad::IsCached(Folder(thumbnailFolder, row->ThumbnailFileFolder)));
}

std::shared_ptr<Sprite> Thumbnail(const OfferedRow* row, const std::string& thumbnailFolder) {
    if (!row) return nullptr;
    if (!HasThumbnail(row, thumbnailFolder)) return ResourceLoad::Load<Sprite>(DefaultThumbnailResourcePath);
    return LoadArt<Sprite>(*row, Folder(thumbnailFolder, row->ThumbnailFileFolder), row->ThumbnailFileName, ".png");
}

}  // namespace Lumo::CatalogueRules
