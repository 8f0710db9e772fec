/*
 * Shows the player's grade and animates the gauge from the state before a show to the present one.
 * `UpdatePrevData` first puts up the old fans and gauge and keeps the old index and ratio;
 * `UpdateUI(true)` then compares against them. On a rise in grade, one tween fills the old gauge,
 * pauses for the pulse, and goes on into the new grade, with `_isPlay` as the signal between the
 * pulse and the waiting routine.
 */
#include "runway/grades/GradeUI.h"

#include "avatar/MainSceneAvatarController.h"
#include "data/saves/OffLineDataManager.h"
#include "data/tables/ShowLookups.h"
#include "data/text/LanguageUtility.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/WidgetRect.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "runway/ContentsDataManager.h"
#include "runway/TextCountAnimation.h"

namespace Lumo {
namespace {

constexpr float FillSeconds = 2;
constexpr float PulseSeconds = 0.1f, PulseScale = 1.2f;
constexpr int AxisY = 1;

// The share of the way through the grade: with a range of 100 to 300, 150 fans give 0.25. Equal
// bounds give 0 instead of a division by zero. The result is not clamped.
float GaugeValue(const GradeCSVData& grade, int fans) {
    const double span = static_cast<double>(grade.MaxFanCount) - grade.MinFanCount;
    return span == 0 ? 0 : static_cast<float>((static_cast<double>(fans) - grade.MinFanCount) / span);
}

bool HasNextGrade(const GradeCSVData& grade) {
    return GradeUtility::GetGradeData(grade.Index + 1) != nullptr;
}

}  // namespace

DESCRIBE(GradeUI, CommonBehaviour) {
    MEMBERS(_gradeImage, _gradeNumberTextImage, _gradeText, _fanCountText, _textAni, _sliderImage, _sliderRoundImage,
            _gradeEffectColor, _normalEffectColor);
}

void GradeUI::UpdateUI(bool isEffect) {
    const Gender gender = MainSceneAvatarController::Instance()->CurrentGender();
    const int fans = OffLineDataManager::Instance().UserInfo().GetFanCount(gender);
    const GradeCSVData* grade = GradeUtility::CheckOpenGrade(fans);
    const bool isTopGrade = grade && !HasNextGrade(*grade);

    Tweens::Clear(_tween);
    // The top grade skips the count, because its fan text is replaced by the maximum label below.
    if (isEffect && !isTopGrade) {
        _textAni->SetCount(fans);
    } else {
        ShowFans(fans);
    }
    if (!grade) return;

    if (grade->Index != _prevGradeIndex) _isGradeUp = true;
    Badge().Show(*grade);
    if (!isTopGrade) return UpdataSlider(GaugeValue(*grade, fans), isEffect);
    UpdataSlider(1);
    _fanCountText->SetText(LanguageUtility::GetDescription("MAIN_GAUGE_MAX"));
}

void GradeUI::UpdatePrevData() {
    const ContentsDataManager& handOff = *ContentsDataManager::Instance();
    _prevGradeIndex = handOff.PrevGradeIndex();
    ShowFans(handOff.PrevFanCount());

    const GradeCSVData* grade = GradeUtility::GetGradeData(_prevGradeIndex);
    // With no earlier grade, or one that is already the last, the badge, gauge and stored ratio
    // stay as they are.
    if (!grade || !HasNextGrade(*grade)) return;
    Badge().Show(*grade);
    _prevGradeRatio = GaugeValue(*grade, handOff.PrevFanCount());
    UpdataSlider(_prevGradeRatio);
}

// Through the counter, so that its next count starts here.
void GradeUI::ShowFans(int fans) {
    _textAni->SetCurrentValue(fans);
    _textAni->UpdateEnd();
}

void GradeUI::UpdataSlider(float ratio, bool useTween) {
    if (!useTween) return UpdataSlider(ratio);
    StartRoutine(UpdataSliderRoutine(ratio));
}

void GradeUI::UpdataSlider(float ratio) {
    _sliderImage->SetFill(ratio);
    const float gauge = _sliderImage->GetRect().Size().x, knob = _sliderRoundImage->GetRect().Size().x;
    // Places the knob just past the end of the fill, measured from the gauge's middle. With a
    // gauge of 200 and a knob of 20, a fill of 0 gives -90 and a fill of 1 gives 110.
    _sliderRoundImage->GetNode().SetLocalPosition({knob / 2 + gauge * _sliderImage->Fill() - gauge / 2, 0, 0});
}

Routine GradeUI::UpdataSliderRoutine(float ratio) {
    _isBarEffectShown = _isPlay = false;
    // A rise to a ratio of 0.25 runs the tween to 1.25, so both grades share the one duration.
    _tween = &Tweens::Float(*this, 0, _isGradeUp ? ratio + 1 : ratio, FillSeconds, [this](float to) { FillTo(to); });
    if (!_isGradeUp) co_return;
    while (!_isPlay) co_await Wait::NextFrame();
    // With just the fans that the new grade needs, the tween has already ended.
    _tween ? _tween->Resume() : UpdataSlider(ratio);
}

// A rise in grade runs from 0 to 1 through the old grade, and on from 1 through the new.
void GradeUI::FillTo(float reached) {
    // After the pulse the first full gauge is taken off: 1.25 reached means 0.25 of the new grade.
    if (_isGradeUp && _isPlay) return UpdataSlider(reached - 1);
    // The tween starts from 0, so the gauge stands still until it passes the old ratio and does
    // not jump back.
    if (reached > _prevGradeRatio) UpdataSlider(reached);
    if (_isGradeUp && reached >= 1 && !std::exchange(_isBarEffectShown, true)) {
        _tween->Pause();
        ShowGradeBarEffect();
    }
}

void GradeUI::ShowGradeBarEffect() {
    TintGauge(_gradeEffectColor);
    Tweens::Scale(_sliderImage->GetNode(), AxisY, PulseScale, PulseSeconds)
        .SetLoop(Tween::Loop::PingPong, 4)
        .OnComplete([this] {
            TintGauge(_normalEffectColor);
            // Releases `UpdataSliderRoutine`, which waits for this before it resumes the tween.
            _isPlay = true;
        });
}

void GradeUI::TintGauge(const Color& color) {
    _sliderImage->SetColor(color);
    _sliderRoundImage->SetColor(color);
}

}  // namespace Lumo
