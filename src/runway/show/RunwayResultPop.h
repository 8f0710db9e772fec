#pragma once

#include "runway/show/RunwayGameModeController.h"
#include "ui/PopUp.h"

namespace Engine {
class Text;
}

namespace Lumo {

class TextCountAnimation;

/// The end of a show: it reveals the three scores and their sum, and closes toward the hub.
class RunwayResultPop : public SceneSingleton<RunwayResultPop, PopUp> {
public:
    using FanCallback = std::function<void(int total)>;

    /// `callbackFanCount` hears the total at once, before anything is revealed.
    void OpenPop(RunwayGameModeController::ScoreData scoreData, FanCallback callbackFanCount);
    /// Starts the reveal anew.
    void UpdateData(FanCallback callbackFanCount);

    void ClosePop();
    void OnClickClosePop() { ClosePop(); }
    void ClosePopUp(bool) override { ClosePop(); }

private:
    /// A picture that turns once the total is shown.
    struct Effect {
        Ref<Image> image;
        /// For one turn.
        float seconds = 4.5f;
        /// 1 is clockwise.
        int direction = 1;

        REFLECTED_RECORD(Effect)
    };

    Routine UpdateUIText(FanCallback callbackFanCount);
    void SpinEffects() const;

    Ref<Text> _awarnessFancountText, _runwayFancountText, _designFancountText;
    Ref<TextCountAnimation> _totalFancountAnimation;
    /// Seconds between the steps of the reveal.
    float _resultDelay = 0.5f;
    std::array<Effect, 4> _effects;

    RunwayGameModeController::ScoreData score;

    REFLECTED(RunwayResultPop)
};

}  // namespace Lumo
