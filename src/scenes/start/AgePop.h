#pragma once

#include "core/Singletons.h"
#include "ui/PopUp.h"

namespace Lumo {

class AgeScrollController;

/// Asks the player's age. It closes only with an age on its wheel.
class AgePop : public SceneSingleton<AgePop, PopUp> {
public:
    void OpenPop();
    /// Stores the wheel's age and closes; without one, it turns the wheel to the first age.
    void ClosePop();
    void ClosePopUp(bool) override { ClosePop(); }

private:
    Ref<AgeScrollController> _ageScrollController;

    REFLECTED(AgePop)
};

}  // namespace Lumo
