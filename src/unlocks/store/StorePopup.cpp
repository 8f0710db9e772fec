#include "unlocks/store/StorePopup.h"

#include "data/text/LanguageUtility.h"
#include "engine/reflect/Describe.h"
#include "ui/widgets/CommonText.h"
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
    // It outlives the reload by which every other text follows a change of language.
    for (CommonText* label : GetNode().GetAllBelow<CommonText>(true))
        if (!label->Language().empty()) label->SetText(LanguageUtility::GetDescription(label->Language()));
    StorePopupScrollController::Instance()->LoadData();
}

void StorePopup::OnClickClose() {
    if (const auto list = StorePopupScrollController::Instance()) list->ClearData();
    HideAtOnce();
}

}  // namespace Lumo
