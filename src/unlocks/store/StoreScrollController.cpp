/*
 * Fills the Shop page's list and the pop-up's list in the same way: a load drops the old row, asks
 * for the daily offer, and shows either that one row or the note in its place.
 */
#include "unlocks/store/StoreScrollController.h"

#include "engine/reflect/Describe.h"
#include "engine/widgets/controls/ScrollView.h"
#include "unlocks/store/DailyPackage.h"

namespace Lumo {

DESCRIBE(StoreList, TableViewControllerBase) {
    MEMBERS(_nodata, _baseheight);
}
DESCRIBE(StoreScrollController, StoreList) {}
DESCRIBE(StorePopupScrollController, StoreList) {}

void StoreList::LoadData() {
    ClearData();
    const std::optional<int> offer = DailyPackage::Offer();
    _nodata->SetActive(!offer);
    GetNode().SetActive(offer.has_value());
    if (!offer) return;
    _tableData.push_back(*offer);
    CachedScrollView().SetVerticalPosition(1);
    UpdateContents();
}

}  // namespace Lumo
