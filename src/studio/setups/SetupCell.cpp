/*
 * Shows one cell of a setup list from its info: which group is visible, the ad icon and the
 * thumbnail taken from the shared record.
 */
#include "studio/setups/SetupCell.h"

#include "data/saves/LocalDecorationInfoData.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/graphics/Image.h"
#include "studio/setups/StudioSetups.h"

namespace Lumo {

DESCRIBE(SetupCell, CommonBehaviour) {
    MEMBERS(_uiGroup, _thumbnailGroup, _plusGroup, _adIcon, _thumbnailImage);
}

void SetupCell::Show(const DecorationSaveScrollInfo& info, bool withAdIcon) {
    // Kept for the click handlers and for a later refresh, which passes _currentInfo itself as
    // `info`.
    _currentInfo = info;
    _thumbnailGroup->SetActive(info.ScrollType == DecorationSaveType::Thumbnail);
    _plusGroup->SetActive(info.ScrollType == DecorationSaveType::Plus);
    _adIcon->SetActive(withAdIcon);
    _thumbnailImage->SetSprite(StudioSetups::Record().GetDecorationThumbnailsprite(info.DecorationDataIndex));
    // A setup without a thumbnail keeps its group visible, with only the image switched off.
    _thumbnailImage->SetEnabled(_thumbnailImage->GetSprite() != nullptr);
}

}  // namespace Lumo
