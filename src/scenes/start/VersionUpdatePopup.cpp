/*
 * Keeps the pop-up up through ordinary close requests and taps on its button.
 */
#include "scenes/start/VersionUpdatePopup.h"

#include "core/scene/SceneBase.h"
#include "engine/reflect/Describe.h"

namespace Lumo {

DESCRIBE(VersionUpdatePopup, PopUp) {
    MEMBERS(OnClickConfirm);
}

void VersionUpdatePopup::OpenPop(std::function<void()> confirm) {
    Confirm = std::move(confirm);
    Show();
}

void VersionUpdatePopup::ClosePopUp(bool isUnconditional) {
    if (isUnconditional) return ClosePop();
    // The hook is optional; when it is unset, the request does nothing.
    if (SceneBase::Uses.askToQuit) SceneBase::Uses.askToQuit({});
}

void VersionUpdatePopup::OnClickConfirm() {
    // The callback is kept, so each tap runs it again.
    if (Confirm) Confirm();
}

}  // namespace Lumo
