#pragma once

#include "runway/grades/GradeBadge.h"
#include "ui/lists/TableViewController.h"

namespace Lumo {

struct GradeScrollInfo {
    /// A text key.
    std::string gradeName;
    std::string imageName, numberImageName;
    int minCount = 0;
};

/// All grades, from the first up.
class GradeScrollController : public TableViewController<GradeScrollInfo> {
public:
    void LoadData();

protected:
    float CellHeightAtIndex(int) const override { return _baseHeight; }

private:
    float _baseHeight = 100;

    REFLECTED(GradeScrollController)
};

/// One grade, with the fans that it takes.
class GradeScrollItem : public TableViewCell<GradeScrollInfo> {
public:
    void UpdateContent(const GradeScrollInfo& itemData) override;

private:
    Ref<Image> _gradeImage, _gradeNunberImage;
    Ref<Text> _gradeText, _gradeFanCountText;

    REFLECTED(GradeScrollItem)
};

}  // namespace Lumo
