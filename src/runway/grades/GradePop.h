/*
 * Declares the popup that joins the scrolling grade list to a header for the player's own grade.
 */
#pragma once

#include "core/Singletons.h"
#include "runway/grades/GradeBadge.h"
#include "ui/PopUp.h"

namespace Lumo {

class GradeScrollController;

/// The list of all grades, below the player's own.
class GradePop : public SceneSingleton<GradePop, PopUp> {
public:
    void OpenPop();
    void ClosePop() { HideAtOnce(); }
    void OnClickExitButton() { ClosePop(); }
    // The flag is ignored: the exit button and this override both end in the same immediate hide.
    void ClosePopUp(bool) override { ClosePop(); }

private:
    Ref<GradeScrollController> _gradeScroll;
    Ref<Image> _currentGradeIconImage, _currentGradeNumberIconImage;
    Ref<Text> _currentGradeText, _currentFanCountText;

    REFLECTED(GradePop)
};

}  // namespace Lumo
