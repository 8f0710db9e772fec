#include "scenes/start/VersionUpdatePopup.h"

#include "engine/reflect/Describe.h"

namespace Lumo {

DESCRIBE(VersionUpdatePopup, PopUp) {
    MEMBERS(OnClickConfirm);
}

void VersionUpdatePopup::OpenPop(std::function<void()> confirm) {
    Confirm = std::move(confirm);
    Show();
}

void VersionUpdatePopup::OnClickConfirm() {
    if (Confirm) Confirm();
}

}  // namespace Lumo
