#pragma once

#include "runway/grades/GradeBadge.h"
#include "ui/PopUp.h"

namespace Lumo {

/// After a show: stores the grade that the fans now reach, celebrates a new one, and opens the ranking.
class GradeUpEffect : public PopUp {
public:
    /// The caller closes it afterwards.
    Routine OpenPop();
    /// Also ends a celebration that is running.
    void Close();
    void ClosePop() { Close(); }
    void ClosePopUp(bool) override { Close(); }
    /// A tap cuts the celebration short.
    void OnClickCancel() { _isSkip = true; }

private:
    Routine ShowEffect();

    Ref<Node> _startParticle, _loopParticle;
    Ref<Image> _gradeImage, _gradeNumberImage, _textImage, _effect_bgImage;
    Ref<Text> _gradeText;
    /// How long the celebration lasts.
    float _waitTime = 3;

    const GradeCSVData* _data = nullptr;
    int _currentGradeIndex = 0;
    bool isChange = false, _isSkip = false;
    float timer = 0;

    REFLECTED(GradeUpEffect)
};

}  // namespace Lumo
