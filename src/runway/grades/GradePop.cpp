/*
 * Opens the grade list with the player's present grade and fan count above it. Opening shows the
 * popup, has the scroll controller rebuild its rows, then fills the header from the saved fans of
 * the gender being played.
 */
#include "runway/grades/GradePop.h"

#include "avatar/MainSceneAvatarController.h"
#include "data/saves/OffLineDataManager.h"
#include "data/tables/ShowLookups.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "runway/grades/GradeScrollController.h"

namespace Lumo {

DESCRIBE(GradePop, PopUp) {
    MEMBERS(_gradeScroll, _currentGradeIconImage, _currentGradeNumberIconImage, _currentGradeText, _currentFanCountText,
            OnClickExitButton);
}

void GradePop::OpenPop() {
    ShowAtOnce();
    _gradeScroll->LoadData();

    const bool isFemale = MainSceneAvatarController::Instance()->CurrentGender() == Gender::Female;
    const int fans = OffLineDataManager::Instance().UserInfo().GetFanCount(isFemale ? Gender::Female : Gender::Male);
    // Without a matching grade the badge keeps what it showed before, while the fan count is still
    // updated.
    if (const GradeCSVData* grade = GradeUtility::CheckOpenGrade(fans))
        GradeBadge{_currentGradeIconImage, _currentGradeNumberIconImage, _currentGradeText}.Show(*grade);
    _currentFanCountText->SetText(std::to_string(fans));
}

}  // namespace Lumo
