/*
 * Draws one package of the store and starts it once its advertisement has been rewarded.
 * UpdateContent fills in what all packages share and then, for one that an advertisement starts,
 * the labels of its phase. A tap goes through the ad gate to StartPackage, which saves the start
 * and confirms it in a box. Closing the box reloads the lists, and the cell is then drawn from the
 * saved record again.
 */
#include "unlocks/store/StoreScrollItem.h"

#include "core/CommonUtility.h"
#include "data/TimeUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "data/text/LanguageUtility.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/messages/MessageBoxUtility.h"
#include "unlocks/ads/ADGate.h"
#include "unlocks/ads/ADUtility.h"
#include "unlocks/ads/BannerAdVerticalLayoutController.h"
#include "unlocks/store/DailyPackage.h"
#include "unlocks/store/PackageItemUtility.h"
#include "unlocks/store/StoreScrollController.h"

namespace Lumo {
namespace {

// Rounds down: 150 minutes are shown as 2 hours, and fewer than 60 as 0.
int64_t WholeHours(const PackageItemCSVData& package) {
    return package.AdPackgeDuration / 60;
}

// Gives total hours and the minutes left over, so 1 day, 1 hour and 30 minutes reads as 25 and 30.
// With nothing left, exactly zero included, it gives the text for a package that is over.
std::string TimeLeftText() {
    const DateTime end = DateTime::FromBinary(OffLineDataManager::Instance().PurchaseInfo().AdPackage.EndTime);
    const TimeSpan left = end - TimeUtility::GetCurrentTime();
    if (left <= TimeSpan()) return LanguageUtility::GetDescription("SHOP_ABSPACKAGE_SUCC_TIME_2");
    return LanguageUtility::GetDescriptionFormat("SHOP_ABSPACKAGE_SUCC_TIME_1", static_cast<int>(left.TotalHours()),
                                                 left.Minutes());
}

// Each list and the banner layout may be absent, depending on where the player started the
// package, so each is checked.
void ShowStartedPackage() {
    ADUtility::EnableBanner(false);
    if (const auto layout = BannerAdVerticalLayoutController::Instance()) layout->EnableOffset(false);
    if (const auto list = StorePopupScrollController::Instance()) list->LoadData();
    if (const auto list = StoreScrollController::Instance()) list->LoadData();
}

void StartPackage(const PackageItemCSVData& package) {
    // Saved before the box opens, so the package has started even if the box is never answered.
    OffLineDataManager::Instance().PurchaseInfo().AddAdPackage(package.Index, TimeUtility::GetCurrentTime(),
                                                               package.PurchaseParts());
    // However the box is closed, the row must stop offering what has started.
    MessageBoxUtility::MessageBoxConfirm(
        LanguageUtility::GetDescriptionFormat("SHOP_ABSPACKAGE_BUYPOP_SUCC", package.PackageItemName(),
                                              WholeHours(package)),
        ShowStartedPackage, ShowStartedPackage);
}

}  // namespace

DESCRIBE(StoreScrollItem, CommonBehaviour) {
    MEMBERS(_bgImage, _ticketImage, _itemImage, _adImage, _ticketSprites, _nameText, _descriptionText, _doneText,
            _soldOutText, _freeText, _freeTimeInfoText, _freeTimeText, _newMark, _doneOverlay, _button, OnClickBuy);
}

void StoreScrollItem::UpdateContent(const int& packageIndex) {
    const PackageItemCSVData* package = PackageItemUtility::GetPackageItemInfo(packageIndex);
    // An unknown index leaves the cell as it was, with the index it had before.
    if (!package) return;
    _packageIndex = packageIndex;
    ShowPackage(*package);
    if (!package->IsADPackge()) return ShowAdLabels(false, false);
    ShowPhase();
    // Must come after ShowPackage, which has put the table's own description into the same label.
    _descriptionText->SetText(LanguageUtility::GetDescriptionFormat("SHOP_ABSPACKAGE_EXPLANATION_PARTS",
                                                                    WholeHours(*package), package->PackageItemName()));
}

void StoreScrollItem::OnClickBuy() {
    const PackageItemCSVData* package = PackageItemUtility::GetPackageItemInfo(_packageIndex);
    if (!package || !package->IsADPackge()) return;
    // The callback holds a pointer to the table row, so the row has to stay in place until the
    // reward arrives.
    ADGate::AfterReward(*this, [package] { StartPackage(*package); });
    if (const auto list = StoreScrollController::Instance()) list->RefreshList();
}

void StoreScrollItem::ShowPackage(const PackageItemCSVData& package) {
    // The sprite list needs both entries, as at throws for a missing one.
    _ticketImage->SetSprite(_ticketSprites.at(package.IsADPackge() ? 1 : 0));
    const std::shared_ptr<Sprite> thumbnail = PackageItemUtility::GetPackageItemThumbnailImage(package.Index);
    _itemImage->SetSprite(thumbnail);
    // Without a thumbnail the image and its background are both hidden, so no empty frame is left.
    _itemImage->SetEnabled(thumbnail != nullptr);
    _bgImage->SetEnabled(thumbnail != nullptr);
    CommonUtility::SetTextOverByteBestfit(*_nameText, package.PackageItemName(), 35);
    CommonUtility::SetTextOverByteBestfit(*_descriptionText, package.PacakageItemDescription(), 50);
    _newMark->SetActive(package.IsNew());
    _soldOutText->SetText(LanguageUtility::GetDescription("SHOP_LIST_SOLDOUT"));
    _doneText->SetText(LanguageUtility::GetDescription("SHOP_PURCHASE_DONE"));
}

void StoreScrollItem::ShowAdLabels(bool offer, bool time) {
    _adImage->SetEnabled(offer);
    _freeText->SetEnabled(offer);
    _freeTimeInfoText->SetEnabled(time);
    _freeTimeText->SetEnabled(time);
}

// Running and Ended look alike but for the time text: both cover the row and lock the button, so a
// package cannot be started again before the next draw.
void StoreScrollItem::ShowPhase() {
    const bool isIdle = DailyPackage::CurrentPhase() == DailyPackage::Phase::Idle;
    ShowAdLabels(isIdle, !isIdle);
    _doneOverlay->SetActive(!isIdle);
    _button->SetInteractable(isIdle);
    _freeText->SetText(LanguageUtility::GetDescription("SHOP_ABSPACKAGE_FREE"));
    _freeTimeInfoText->SetText(LanguageUtility::GetDescription("SHOP_ABSPACKAGE_SUCC_TIME_0"));
    _freeTimeText->SetText(TimeLeftText());
}

}  // namespace Lumo
