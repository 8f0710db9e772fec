#include "unlocks/store/StorePopup.h"

#include "engine/reflect/Describe.h"
#include "unlocks/store/StoreScrollController.h"

namespace Lumo {

DESCRIBE(StorePopup, PopUp) {
    MEMBERS(OpenPop, OnClickClose);
}

DESCRIBE(RandomAdPackgePopup, CommonBehaviour) {
    MEMBERS(OpenPopup);
}

void StorePopup::OpenPop() {
    ShowAtOnce();
    StorePopupScrollController::Instance()->LoadData();
}

void StorePopup::OnClickClose() {
    if (const auto list = StorePopupScrollController::Instance()) list->ClearData();
    HideAtOnce();
}

}  // namespace Lumo
