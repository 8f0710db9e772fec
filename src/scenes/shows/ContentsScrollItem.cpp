/*
 * Fills one cell of the show list from its table row and starts that show on a tap. UpdateContent
 * keeps the row pointer and redraws; a later tap hands the same pointer to the menu scene, so the
 * row has to outlive its use here. UpdateUI reads through that pointer, so a row must have been
 * set first.
 */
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
    MEMBERS(_contentsMenu, _bgImage, _lockImage, _adImage, _titleText, _fanCountText, _contentsMenuButton,
            OnClickClickContents);
}

void ContentsScrollItem::UpdateContent(const ContentsListCSVData* const& row) {
    _currentData = row;
    UpdateUI();
}

void ContentsScrollItem::UpdateUI() {
    _bgImage->SetSprite(ContentsListUtility::GetContentsSprite(_currentData->Index));
    // A null sprite switches the image off, and a later row that has a sprite switches it on
    // again.
    _bgImage->SetEnabled(_bgImage->GetSprite() != nullptr);
    _titleText->SetText(LanguageUtility::GetDescription(_currentData->ContentsNameCode));
    _fanCountText->SetText(std::to_string(_currentData->BasicsFanReward));
    CheckLock();
    CheckAd();
    CheckFree();
    CheckCoolTime();
}

void ContentsScrollItem::CheckLock() const {
    // Each refresh starts from a tappable button. Without this, a cell that had shown an
    // advertisement row offline would stay untappable for a row whose type neither later check
    // handles.
    _contentsMenuButton->SetInteractable(true);
}

void ContentsScrollItem::CheckAd() const {
    // Offline mode is read only during a refresh, so a change of mode reaches the button at the
    // next UpdateUI.
    if (_currentData->PurchaseType == PurchaseType::AD)
        _contentsMenuButton->SetInteractable(!LoginManager::Instance().IsOfflineMode());
}

void ContentsScrollItem::CheckFree() const {
    if (_currentData->PurchaseType == PurchaseType::Free) _contentsMenuButton->SetInteractable(true);
}

void ContentsScrollItem::CheckCoolTime() const {
    _lockImage->SetEnabled(false);
    _adImage->SetEnabled(false);
}

void ContentsScrollItem::OnClickClickContents() {
    CheckContentsState();
}

// No listed show carries a mark, so every tap that the button lets through starts its show.
void ContentsScrollItem::CheckContentsState() {
    if (ShowStart::IsUnderWay()) return;
    // The menu scene receives the row before the start begins, because ContentsStart itself passes
    // no row.
    _contentsMenu->SetContentsListData(_currentData);
    ContentsStart();
}

void ContentsScrollItem::ContentsStart() {
    ShowStart::ContentsStart(ShowStart::From::List);
}

}  // namespace Lumo
