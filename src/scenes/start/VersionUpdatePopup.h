#pragma once

#include "core/Singletons.h"
#include "ui/PopUp.h"

namespace Lumo {

/// Says that this version is too old to be played. Its button leaves it open; the back key closes it.
class VersionUpdatePopup : public SceneSingleton<VersionUpdatePopup, PopUp> {
public:
    void OpenPop(std::function<void()> confirm);
    void ClosePop() { Hide(); }
    void OnClickConfirm();

    std::function<void()> Confirm;

    REFLECTED(VersionUpdatePopup)
};

}  // namespace Lumo
