/*
 * Opens the age question and stores its answer. The wheel is loaded from the callback given to
 * Show, and closing asks the wheel whether it has an age.
 */
#include "scenes/start/AgePop.h"

#include "data/saves/OffLineDataManager.h"
#include "engine/reflect/Describe.h"
#include "scenes/start/AgeScrollController.h"

namespace Lumo {

DESCRIBE(AgePop, PopUp) {
    MEMBERS(_ageScrollController);
}

void AgePop::OpenPop() {
    Show([this] { _ageScrollController->LoadData(); });
}

void AgePop::ClosePop() {
    // Without an age nothing is saved and the pop-up stays open; row 0, to which the wheel turns,
    // is age 1.
    if (!_ageScrollController->CheckAge()) return _ageScrollController->Snap().SelectTableData(0);
    OffLineDataManager::Instance().UserInfo().SetUserAge(_ageScrollController->GetAge());
    OffLineDataManager::Instance().SaveUserInfoData();
    Hide();
}

}  // namespace Lumo
