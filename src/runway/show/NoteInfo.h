#pragma once

#include "runway/show/JudgmentAreaUI.h"

namespace Lumo {

/// One note of the pool. It rises for a second and falls for another; in the very first show the first notes stop the
/// game at their peak until they are tapped.
class NoteInfo : public CommonBehaviour {
public:
    void SetNote(const RunwayGameModeController::NoteData& noteData);
    /// In flight, seen or not.
    bool IsPlay() const { return isPlay; }
    /// During the guide, only the note that holds the game takes a tap.
    void OnClickJudgment();

private:
    void CheckJudgment();
    void CheckMiss();
    void EndFlight();

    void ScheduleGuide();
    void Freeze();
    void Unfreeze();
    Routine NoteGuideSprite();

    Ref<JudgmentAreaUI> _JudgmentAreaUI;
    /// What is tested against the judgement areas.
    Ref<WidgetRect> _checkRect;
    Ref<Image> _noteImage, _guidemage;
    std::array<std::shared_ptr<Sprite>, 2> _guideClickSprites;
    /// The y at which a flight begins and ends.
    float offset_y = 0;
    /// Real seconds for each picture of the guide.
    float _guideTimer = 0.5f;

    RunwayGameModeController::NoteData _currentNoteData;
    Judgment _judgment = Judgment::None;
    bool isPlay = false, isPause = false, _checkJudgment = false;
    Ref<Tween> noteTween;
    RoutineHandle _guideRoutine;

    REFLECTED(NoteInfo)
};

}  // namespace Lumo
