/*
 * Fills a grade's emblem, number picture and name. The row overload passes its two picture names
 * and text key to the string overload, which callers with other keys use directly.
 */
#include "runway/grades/GradeBadge.h"

#include "data/tables/ShowLookups.h"
#include "data/text/LanguageUtility.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"

namespace Lumo {
namespace {

void ShowPicture(Image& image, const std::string& name) {
    image.SetSprite(GradeUtility::GetSprite(name));
    // The sprite is read back after being set, so a name without a picture disables the widget and
    // skips the resize.
    image.SetEnabled(image.GetSprite() != nullptr);
    if (image.GetSprite()) image.SizeToSprite();
}

}  // namespace

void GradeBadge::Show(const GradeCSVData& grade) const {
    Show(grade.GradeImageName, grade.GradeImageNumberName, grade.GradeLanguageKey);
}

void GradeBadge::Show(const std::string& imageName, const std::string& numberImageName,
                      const std::string& nameKey) const {
    ShowPicture(*Emblem, imageName);
    ShowPicture(*Number, numberImageName);
    Name->SetText(LanguageUtility::GetDescription(nameKey));
}

}  // namespace Lumo
