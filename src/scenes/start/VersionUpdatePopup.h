#pragma once

#include "core/Singletons.h"
#include "ui/PopUp.h"

namespace Lumo {

/// Says that this version is too old to be played. It stays open whatever the player does: behind it there is nothing
/// left to do, so the back key asks whether to quit, as on a screen without pop-ups.
class VersionUpdatePopup : public SceneSingleton<VersionUpdatePopup, PopUp> {
public:
    void OpenPop(std::function<void()> confirm);
    void ClosePop() { Hide(); }
    /// Only an unconditional close closes it.
    void ClosePopUp(bool isUnconditional) override;
    void OnClickConfirm();

    std::function<void()> Confirm;

    REFLECTED(VersionUpdatePopup)
};

}  // namespace Lumo
