#pragma once

#include "core/Singletons.h"
#include "ui/PopUp.h"
#include "ui/hub/Hub.h"

namespace Lumo {

/// Asks the player to rate the game, once a kind of use has been counted often enough.
class ReviewPop : public SceneSingleton<ReviewPop, PopUp> {
public:
    /// Counts one use and saves, unless the prompt has been answered for good.
    static void CheckReviewPop(ReviewPopCheckState kind);

    bool IsOpenPop() const { return IsOpen(); }
    void OpenePop() { Show(); }
    /// Opens the store page. Like the back key, it ends the asking for good.
    void OnClickReview();
    /// Starts the count that opened the prompt anew.
    void OnClickClose();

private:
    static inline ReviewPopCheckState _currentKind = ReviewPopCheckState::None;

    REFLECTED(ReviewPop)
};

}  // namespace Lumo
