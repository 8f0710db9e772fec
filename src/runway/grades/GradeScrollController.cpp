/*
 * Turns the grade table into list rows and draws them. The controller copies the needed fields of
 * a grade into a `GradeScrollInfo`, and the cell later shows that copy through a temporary
 * `GradeBadge`, without looking at the table again.
 */
#include "runway/grades/GradeScrollController.h"

#include "data/tables/ShowLookups.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"

namespace Lumo {

DESCRIBE(GradeScrollController, TableViewControllerBase) {
    MEMBERS(_baseHeight);
}

DESCRIBE(GradeScrollItem, CommonBehaviour) {
    MEMBERS(_gradeImage, _gradeNunberImage, _gradeText, _gradeFanCountText);
}

void GradeScrollController::LoadData() {
    CachedScrollView().SetVerticalPosition(1);
    _tableData.clear();
    // Grade indices start at 1, so the bound is inclusive. An index without a row is skipped and
    // leaves no empty cell.
    for (int index = 1; index <= GradeUtility::GetDataList().Count(); ++index) {
        if (const GradeCSVData* grade = GradeUtility::GetGradeData(index))
            _tableData.push_back(
                {grade->GradeLanguageColorKey, grade->GradeImageName, grade->GradeImageNumberName, grade->MinFanCount});
    }
    UpdateContents();
}

void GradeScrollItem::UpdateContent(const GradeScrollInfo& itemData) {
    const GradeBadge badge{_gradeImage, _gradeNunberImage, _gradeText};
    badge.Show(itemData.imageName, itemData.numberImageName, itemData.gradeName);
    _gradeFanCountText->SetText(std::to_string(itemData.minCount));
}

}  // namespace Lumo
