/*
 * Fills the list of saved setups and handles the clicks on its cells. LoadData turns the studio's
 * record into cells that carry only an index, and each click hands that index back to
 * StudioSetups. Saving and deleting change the record and then reload the list, so the cells
 * follow it.
 */
#include "studio/thumbnails/DecorationThumbnailScrollController.h"

#include "data/ConstantUtility.h"
#include "data/saves/LocalDecorationInfoData.h"
#include "data/text/LanguageUtility.h"
#include "engine/reflect/Describe.h"
#include "studio/setups/StudioSetups.h"
#include "ui/messages/MessageBoxUtility.h"
#include "unlocks/ads/ADGate.h"

namespace Lumo {

namespace {

constexpr size_t CellsPerRow = 3;

// Counts the setups stored before the new one. If the free count were 3, the third save would find
// 2 and be free, while the fourth would find 3 and need the advertisement.
bool NeedsAdvertisement() {
    return std::ssize(StudioSetups::Record().DecorationInfoDataList) >= ConstantUtility::DECORATION_SAVE_FREE_COUNT;
}

// A hidden or absent list is left alone; the thumbnail panel loads it afresh whenever it opens it.
void ReloadOpenList() {
    const auto list = DecorationThumbnailScrollController::Instance();
    if (list && list->GetNode().IsActive()) list->LoadData();
}

}  // namespace

DESCRIBE(DecorationThumbnailScrollController, TableViewControllerBase) {
    MEMBERS(_baseHeight);
}

DESCRIBE(DecorationThumbnailScrollItem, CommonBehaviour) {
    type.Add("_itemUIList", &Reflected::_cells);
}

DESCRIBE(DecorationThumbnailItemUI, SetupCell) {
    MEMBERS(OnClickSave, OnClickThumbnailI, OnClickDelete);
}

void DecorationThumbnailScrollController::LoadData() {
    std::vector<DecorationThumbnailScrollInfo> cells{{DecorationThumbnailScrollType::Plus}};
    for (const DecorationInfoData& setup : StudioSetups::Record().DecorationInfoDataList)
        cells.push_back({DecorationThumbnailScrollType::Thumbnail, setup.Index});
    ShowFromTop(cells, CellsPerRow);
}

void DecorationThumbnailItemUI::SetDecorationThumbnailItem(const DecorationThumbnailScrollInfo& info) {
    Show(info, NeedsAdvertisement());
}

void DecorationThumbnailItemUI::SaveDecoration() {
    StudioSetups::Save(StudioSetups::Avatar::Without, ReloadOpenList);
}

void DecorationThumbnailItemUI::LoadDecoration(int index) {
    StudioSetups::Load(index, StudioSetups::Avatar::Without);
}

void DecorationThumbnailItemUI::OnClickSave() {
    // Room is checked first, so that nobody watches an advertisement for a save that is then
    // refused.
    if (!StudioSetups::CheckRoom()) return;
    NeedsAdvertisement() ? ADGate::AfterReward(*this, SaveDecoration) : SaveDecoration();
}

void DecorationThumbnailItemUI::OnClickThumbnailI() {
    // The index is copied into the callback, so the answer applies to the setup that was asked
    // about, even if the cell shows another by then.
    const int index = _currentInfo.DecorationDataIndex;
    MessageBoxUtility::MessageBoxConfirmCancel(StudioSetups::LoadQuestion(index), [index] { LoadDecoration(index); });
}

void DecorationThumbnailItemUI::OnClickDelete() {
    const auto remove = [index = _currentInfo.DecorationDataIndex] {
        // The setup goes before the reload, which reads the record again.
        StudioSetups::Delete(index);
        ReloadOpenList();
    };
    MessageBoxUtility::MessageBoxConfirmCancel(LanguageUtility::GetDescription("DECORATION_DATA_DELETE"), remove);
}

}  // namespace Lumo
