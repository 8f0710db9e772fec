/*
 * Makes room for a banner above several panels, or takes it back, and switches the banner's
 * placeholders and background along with it. Each position is worked out from a fixed base plus
 * the room, so repeated calls do not add up.
 */
#include "unlocks/ads/BannerAdVerticalLayoutController.h"

#include "core/CommonUtility.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/WidgetRect.h"
#include "engine/widgets/graphics/Image.h"

namespace Lumo {
namespace {

constexpr float BannerRoom = 100;

void SetTopInset(WidgetRect* panel, float inset) {
    // The offset counts upward from the top anchor, hence the minus sign: an inset of 130 + 100
    // becomes -230. The horizontal offset is kept.
    if (panel) panel->SetOffsetMax({panel->OffsetMax().x, -inset});
}

}  // namespace

DESCRIBE(BannerAdVerticalLayoutController, CommonBehaviour) {
    MEMBERS(_bannerPlaceholders, _bannerBackground, _shopPanel, _contentsPanel, _contentsGradePanel,
            _customBGBackButton);
}

void BannerAdVerticalLayoutController::EnableOffset(bool enable) {
    _isEnable = enable;
    CommonUtility::SetActive(_bannerPlaceholders, enable);
    if (_bannerBackground) {
        _bannerBackground->GetNode().SetActive(enable);
        _bannerBackground->SetEnabled(enable);
    }

    const float room = enable ? BannerRoom : 0;
    SetTopInset(_shopPanel, room);
    SetTopInset(_contentsPanel, 130 + room);
    if (_contentsGradePanel) _contentsGradePanel->SetAnchoredPosition({0, -50 - room});
    if (_customBGBackButton)
        _customBGBackButton->SetAnchoredPosition({_customBGBackButton->AnchoredPosition().x, -59 - room});
}

}  // namespace Lumo
