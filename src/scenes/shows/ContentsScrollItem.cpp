#include "scenes/shows/ContentsScrollItem.h"

#include "data/tables/ShowLookups.h"
#include "data/text/LanguageUtility.h"
#include "delivery/login/LoginManager.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "runway/ShowStart.h"
#include "scenes/shows/ContentsMenuScene.h"

namespace Lumo {

DESCRIBE(ContentsScrollItem, CommonBehaviour) {
    MEMBERS(_contentsMenu, _bgImage, _titleText, _fanCountText, _contentsMenuButton, OnClickClickContents);
}

void ContentsScrollItem::UpdateContent(const ContentsListCSVData* const& row) {
    _currentData = row;
    UpdateUI();
}

void ContentsScrollItem::UpdateUI() {
    _bgImage->SetSprite(ContentsListUtility::GetContentsSprite(_currentData->Index));
    _bgImage->SetEnabled(_bgImage->GetSprite() != nullptr);
    _titleText->SetText(LanguageUtility::GetDescription(_currentData->ContentsNameCode));
    _fanCountText->SetText(std::to_string(_currentData->BasicsFanReward));
    const bool needsNetwork = _currentData->PurchaseType == PurchaseType::AD;
    _contentsMenuButton->SetInteractable(!needsNetwork || !LoginManager::Instance().IsOfflineMode());
}

void ContentsScrollItem::OnClickClickContents() {
    if (ShowStart::IsUnderWay()) return;
    _contentsMenu->SetContentsListData(_currentData);
    ShowStart::ContentsStart(ShowStart::From::List);
}

}  // namespace Lumo
