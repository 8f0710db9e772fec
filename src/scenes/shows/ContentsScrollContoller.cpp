/*
 * Fills the list with the shows that are not free, bringing the cool times up to date before the
 * rows are built.
 */
#include "scenes/shows/ContentsScrollContoller.h"

#include "data/saves/OffLineDataManager.h"
#include "data/tables/ShowLookups.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/controls/ScrollView.h"

namespace Lumo {

DESCRIBE(ContentsScrollContoller, TableViewControllerBase) {
    MEMBERS(_baseheight);
}

void ContentsScrollContoller::LoadData() {
    CachedScrollView().SetVerticalPosition(1);
    OffLineDataManager::Instance().UserInfo().UpdateContetnsCoolTimeList();
    _tableData = ContentsListUtility::GetContentsDataList();
    // Only the list's own pointers are removed; the table rows behind them stay.
    std::erase_if(_tableData, [](const ContentsListCSVData* show) { return show->PurchaseType == PurchaseType::Free; });
    UpdateContents();
}

}  // namespace Lumo
