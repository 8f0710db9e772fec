/*
 * Shows the scores of a finished show one after another, then sets the pictures turning. OpenPop
 * stores the scores and starts the routine that reveals them; the ways of closing all meet in
 * ClosePop, which leads back to the main scene.
 */
#include "runway/show/RunwayResultPop.h"

#include "core/Waits.h"
#include "core/text/TextFormat.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "runway/TextCountAnimation.h"
#include "runway/show/RunwayScene.h"

namespace Lumo {

DESCRIBE_RECORD(RunwayResultPop::Effect) {
    MEMBERS(image, seconds, direction);
}

DESCRIBE(RunwayResultPop, PopUp) {
    MEMBERS(_awarnessFancountText, _runwayFancountText, _designFancountText, _totalFancountAnimation, _resultDelay,
            _effects, OnClickClosePop);
}

void RunwayResultPop::OpenPop(RunwayGameModeController::ScoreData scoreData, FanCallback callbackFanCount) {
    ShowAtOnce();
    score = scoreData;
    UpdateData(std::move(callbackFanCount));
}

void RunwayResultPop::UpdateData(FanCallback callbackFanCount) {
    StartRoutine(UpdateUIText(std::move(callbackFanCount)));
}

Routine RunwayResultPop::UpdateUIText(FanCallback callbackFanCount) {
    // The fans are granted before the first wait, so closing the popup early does not lose them.
    if (callbackFanCount) callbackFanCount(score.Total());
    // With the default 0.5 the texts appear at 0, 0.5 and 1 second, the total starts at 1.5 and
    // the pictures turn at 2.
    const Wait step = WaitSecond::Get(_resultDelay);
    _awarnessFancountText->SetText(TextFormat::ToString(score.AwarnessScore, "n0"));
    co_await step;
    _runwayFancountText->SetText(TextFormat::ToString(score.RunwayScore, "n0"));
    co_await step;
    _designFancountText->SetText(TextFormat::ToString(score.DesignScore, "n0"));
    co_await step;
    _totalFancountAnimation->SetCount(score.Total());
    co_await step;
    SpinEffects();
}

void RunwayResultPop::SpinEffects() const {
    for (const Effect& effect : _effects) {
        Node& node = effect.image->GetNode();
        effect.image->SetEnabled(true);
        // A reveal started anew must not stack a second turn on the same picture.
        Tweens::Cancel(node);
        // Direction 1 gives -360 degrees and -1 gives 360. A full turn ends where it began, so the
        // restart of the loop does not show.
        Tweens::TurnLocal(node, {0, 0, 1}, -360.f * static_cast<float>(effect.direction), effect.seconds)
            .SetLoop(Tween::Loop::Restart);
    }
}

void RunwayResultPop::ClosePop() {
    Hide([this] {
        RunwayScene::ReturnToMain();
        GetNode().SetActive(false);
    });
}

}  // namespace Lumo
