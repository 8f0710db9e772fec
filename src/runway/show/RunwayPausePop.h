#pragma once

#include "core/Singletons.h"
#include "ui/PopUp.h"

namespace Lumo {

/// Stops the show's time until the player goes on, or goes home without fans.
class RunwayPausePop : public SceneSingleton<RunwayPausePop, PopUp> {
public:
    void OpenPop();
    /// Time runs again when it has closed.
    void ClosePop();
    void ClosePopUp(bool) override { ClosePop(); }

    void OnClickUnPause();
    void OnClickHoem();

    REFLECTED(RunwayPausePop)
};

}  // namespace Lumo
