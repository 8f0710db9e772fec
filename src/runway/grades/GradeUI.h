#pragma once

#include "runway/grades/GradeBadge.h"

namespace Engine {
class Tween;
}

namespace Lumo {

class TextCountAnimation;

/// The card with the player's grade, fans and the gauge toward the next grade.
class GradeUI : public CommonBehaviour {
public:
    /// For the gender that is being played. With `isEffect` it counts and fills up from `UpdatePrevData`.
    void UpdateUI(bool isEffect);
    /// Shows how things stood before the last show.
    void UpdatePrevData();

    void UpdataSlider(float ratio, bool useTween);
    void UpdataSlider(float ratio);
    /// The full gauge lights up and pulses twice.
    void ShowGradeBarEffect();

private:
    void ShowFans(int fans);
    Routine UpdataSliderRoutine(float ratio);
    void FillTo(float reached);
    void TintGauge(const Color& color);
    GradeBadge Badge() const { return {_gradeImage, _gradeNumberTextImage, _gradeText}; }

    Ref<Image> _gradeImage, _gradeNumberTextImage;
    Ref<Text> _gradeText, _fanCountText;
    Ref<TextCountAnimation> _textAni;
    /// The gauge, and the knob at the end of its fill.
    Ref<Image> _sliderImage, _sliderRoundImage;
    Color _gradeEffectColor{1, 0.90588f, 0.262745f, 1};
    Color _normalEffectColor{1, 0.470588f, 0.309803f, 1};

    bool _isGradeUp = false;
    int _prevGradeIndex = 0;
    float _prevGradeRatio = 0;
    Ref<Tween> _tween;
    /// The bar effect has begun; it has ended.
    bool _isBarEffectShown = false, _isPlay = false;

    REFLECTED(GradeUI)
};

}  // namespace Lumo
