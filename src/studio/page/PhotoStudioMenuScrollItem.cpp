/*
 * Makes one tab of the item menu work: a tap tells the page which list is current and has it
 * loaded, and enabling the tab refreshes its new mark. Both look up a constant table by the number
 * of the menu type. The tap goes by the number it is passed, the mark by the tab's own _menuType.
 */
#include "studio/page/PhotoStudioMenuScrollItem.h"

#include <array>

#include "core/CommonUtility.h"
#include "delivery/analytics/AnalyticsEventLog.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/graphics/Image.h"
#include "unlocks/store/PackageItemUtility.h"

namespace Lumo {

namespace {

struct Tab {
    AnalyticsEvent tapped;
    PurchasePartsType kind;
};

/// In the order of `PhotoStudioMenuType`.
constexpr std::array<Tab, 5> Tabs{{{AnalyticsEvent::photostudio_tap_char, PurchasePartsType::None},
                                   {AnalyticsEvent::photostudio_tap_bg, PurchasePartsType::BG},
                                   {AnalyticsEvent::photostudio_tap_motion, PurchasePartsType::Motion},
                                   {AnalyticsEvent::photostudio_tap_2d, PurchasePartsType::UI},
                                   {AnalyticsEvent::photostudio_tap_speechbubble, PurchasePartsType::SpeechBubble}}};

// MT has the number 2 and gets the third entry. A number beyond the table gives null, and so does
// a negative one, which becomes a huge size_t.
const Tab* TabOf(PhotoStudioMenuType type) {
    const auto index = static_cast<size_t>(type);
    return index < Tabs.size() ? &Tabs[index] : nullptr;
}

}  // namespace

DESCRIBE(PhotoStudioMenuScrollItem, CommonBehaviour) {
    MEMBERS(_menuType, _objs, _newMarkImage, OnClickSelect);
}

void PhotoStudioMenuScrollItem::OnClickSelect(int type) {
    const auto menuType = static_cast<PhotoStudioMenuType>(type);
    const auto page = PhotoStudioMenuScene::Instance();
    CommonUtility::SetActive(_objs, false);
    // Must come before LoadCurrentList, which reads the type to pick the list.
    page->SetPhotoStudioMenuType(menuType);
    if (const Tab* tab = TabOf(menuType)) AnalyticsEventLog::LogEvent(tab->tapped);
    page->LoadCurrentList();
}

void PhotoStudioMenuScrollItem::UpdateNewMark() {
    const PurchasePartsType kind = ConvertPhotoStudioMenuType();
    // For None the mark is not touched at all, neither shown nor hidden.
    if (kind != PurchasePartsType::None)
        _newMarkImage->GetNode().SetActive(PackageItemUtility::IsPurchaseNewMark(kind));
}

PurchasePartsType PhotoStudioMenuScrollItem::ConvertPhotoStudioMenuType() const {
    const Tab* tab = TabOf(_menuType);
    return tab ? tab->kind : PurchasePartsType::None;
}

}  // namespace Lumo
