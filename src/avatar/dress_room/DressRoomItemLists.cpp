/*
 * Fills the dress room's two item grids, one for parts and one for skin colours. Both store the
 * gender and category first, since the shared `TableSettingAndUpdate` writes the category into
 * each cell and takes the row width from it. Only the parts list is rearranged after `ItemOrder`
 * has sorted it.
 */
#include "avatar/dress_room/DressRoomItemLists.h"

#include "avatar/catalogue/ItemOrder.h"
#include "avatar/catalogue/PartsUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "engine/reflect/Describe.h"
#include "unlocks/store/PackageItemUtility.h"

namespace Lumo {
namespace {

// Each index must have a row, as the result is used without a test. An ad item stops counting once
// the purchase data lists it as obtained.
bool ComesWithPackage(int index) {
    const PartsCSVData& row = *PartsUtility::GetPartsInfo(index);
    return row.IsLockItem() ||
           (row.IsAdItem() && !OffLineDataManager::Instance().PurchaseInfo().IsADPurchasePartsItem(index));
}

bool IsEmptySlot(int index) {
    return PartsUtility::GetPartsInfo(index)->IsSlotDefaultResource();
}

}  // namespace

DESCRIBE(DressRoomPartItemScrollController, TableViewControllerBase) {}
DESCRIBE(DressRoomSkinItemScrollController, TableViewControllerBase) {}

void DressRoomItemList::TableSettingAndUpdate(const std::vector<int>& indices) {
    std::vector<PartsScrollData> cells;
    cells.reserve(indices.size());
    for (const int index : indices) cells.push_back({_parts, index});
    ShowFromTop(cells, _parts == Parts::SkinColor ? 3 : 2);
}

void DressRoomPartItemScrollController::LoadData(Gender gender, Parts parts) {
    _gender = gender;
    _parts = parts;
    std::vector<int> items = ItemOrder::GetSortPartsIndex(gender, parts);
    const auto lastEmptySlot = std::find_if(items.rbegin(), items.rend(), IsEmptySlot);
    const std::optional<int> emptySlot = lastEmptySlot == items.rend() ? std::nullopt : std::optional(*lastEmptySlot);
    // The inner call moves the package items to the front and returns their end, so only they are
    // sorted, highest index first. With 2 and 7 from the package, 5, 9, 2, 7, 3 becomes 7, 2, 5,
    // 9, 3.
    if (PackageItemUtility::IsPurchaseNewMark(parts))
        std::sort(items.begin(), std::stable_partition(items.begin(), items.end(), ComesWithPackage), std::greater());
    // Runs last, so that the empty slot ends up ahead of the package items: if it is 5, the list
    // becomes 5, 7, 2, 9, 3. Without an empty slot nothing compares equal and the order stays.
    std::stable_partition(items.begin(), items.end(), [&](int index) { return index == emptySlot; });
    TableSettingAndUpdate(items);
}

void DressRoomSkinItemScrollController::LoadData(Gender gender, Parts parts) {
    _gender = gender;
    _parts = parts;
    TableSettingAndUpdate(ItemOrder::GetSortPartsIndex(gender, parts));
}

}  // namespace Lumo
