#pragma once

#include <functional>

#include "core/CommonBehaviour.h"

namespace Lumo {

/// Puts an advertisement in front of an action. `carryOn` is dropped when `owner` is gone by then.
struct ADGate {
    /// Count the action and carry on: at once or, when its turn in the ADCount table has come, after an interstitial
    /// has closed or failed. The dress room's blocks input meanwhile.
    static void CountDressChange(Component& owner, std::function<void()> carryOn);
    static void CountFanRanking(Component& owner, std::function<void()> carryOn);

    /// Blocks input during a rewarded advertisement. Carries on with the reward; without it, tells the player why not.
    static void AfterReward(Component& owner, std::function<void()> carryOn);
};

}  // namespace Lumo
