/*
 * Fills the studio's list of setups for the current avatar's gender and turns clicks on its cells
 * into saves, loads and deletions. LoadData builds the cells from the shared record, and a click
 * acts on the index its cell was last shown with. Loading and deleting wait for the player's
 * confirmation, while saving goes ahead once there is room. A save or a deletion changes the
 * record, so the list is rebuilt from it afterwards if it is still open.
 */
#include "studio/setups/PhotoStudioDecorationSaveScrollController.h"

#include "avatar/MainSceneAvatarController.h"
#include "data/saves/LocalDecorationInfoData.h"
#include "data/text/LanguageUtility.h"
#include "delivery/analytics/AnalyticsEventLog.h"
#include "engine/reflect/Describe.h"
#include "studio/setups/StudioSetups.h"
#include "ui/messages/MessageBoxUtility.h"

namespace Lumo {

namespace {

constexpr size_t CellsPerRow = 4;

/// The player may have gone back to the tabs while a save ran.
void ReloadOpenList() {
    const auto list = PhotoStudioDecorationSaveScrollController::Instance();
    if (list && list->GetNode().IsActive()) list->LoadData();
}

}  // namespace

DESCRIBE(PhotoStudioDecorationSaveScrollController, TableViewControllerBase) {
    MEMBERS(_baseHeight);
}

DESCRIBE(PhotoStudioDecorationSaveScrollItem, CommonBehaviour) {
    type.Add("_itemUIList", &Reflected::_cells);
}

DESCRIBE(PhotoStudioDecorationSaveScrollItemUI, SetupCell) {
    MEMBERS(OnClickSave, OnClickImport, OnClickDelete);
}

// The Plus cell comes first even when no setup matches or the current gender is None. A setup
// whose avatar gender is None is left out. With ten setups of which three match, the list has four
// cells, one full row; a fourth match starts a second row.
void PhotoStudioDecorationSaveScrollController::LoadData() {
    const Gender gender = MainSceneAvatarController::Instance()->CurrentGender();
    std::vector<DecorationSaveScrollInfo> cells{{DecorationSaveType::Plus}};
    for (const DecorationInfoData& setup : StudioSetups::Record().DecorationInfoDataList) {
        if (gender != Gender::None && setup.PhotoStudioAvatarInfo.Gender == gender)
            cells.push_back({DecorationSaveType::Thumbnail, setup.Index});
    }
    ShowFromTop(cells, CellsPerRow);
}

// The check for room is made only here. SaveDecoration goes straight to the save, so any other
// caller has to ask CheckRoom first.
void PhotoStudioDecorationSaveScrollItemUI::OnClickSave() {
    if (StudioSetups::CheckRoom()) SaveDecoration();
}

void PhotoStudioDecorationSaveScrollItemUI::SaveDecoration() {
    StudioSetups::Save(StudioSetups::Avatar::With, ReloadOpenList);
}

void PhotoStudioDecorationSaveScrollItemUI::LoadDecoration(int index) {
    StudioSetups::Load(index, StudioSetups::Avatar::With);
}

// The questions hold the setup's index rather than the cell, which a save that ends meanwhile gives to another setup.

void PhotoStudioDecorationSaveScrollItemUI::OnClickImport() {
    const int index = _currentInfo.DecorationDataIndex;
    MessageBoxUtility::MessageBoxConfirmCancel(
        StudioSetups::LoadQuestion(index),
        [index] {
            AnalyticsEventLog::LogEvent(AnalyticsEvent::char_import_pop_btn_confirm);
            LoadDecoration(index);
        },
        [] { AnalyticsEventLog::LogEvent(AnalyticsEvent::char_import_pop_btn_cancel); });
}

void PhotoStudioDecorationSaveScrollItemUI::OnClickDelete() {
    MessageBoxUtility::MessageBoxConfirmCancel(
        LanguageUtility::GetDescription("SAVE_MSG_DELETE"),
        [index = _currentInfo.DecorationDataIndex] {
            AnalyticsEventLog::LogEvent(AnalyticsEvent::char_del_pop_btn_confirm);
            StudioSetups::Delete(index);
            ReloadOpenList();
        },
        [] { AnalyticsEventLog::LogEvent(AnalyticsEvent::char_del_pop_btn_cancel); });
}

}  // namespace Lumo
