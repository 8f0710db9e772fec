/*
 * Flies one note up and back down, and settles it once, by a tap or as a miss. SetNote starts the
 * flight as a tween, OnClickJudgment may judge it on the way, and EndFlight closes it in both
 * cases. isPlay spans the whole flight, _checkJudgment tells that a tap was taken, and isPause
 * tells that this note holds the time scale at 0.
 */
#include "runway/show/NoteInfo.h"

#include "data/saves/OffLineDataManager.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/scene/WidgetRect.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/Image.h"
#include "runway/show/RunwayGameModeUI.h"

namespace Lumo {
namespace {

constexpr float RiseSeconds = 1;
constexpr int LastGuidedNote = 3;

bool IsGuideOver() {
    return OffLineDataManager::Instance().UserInfo().ShowRunwayGuide();
}

}  // namespace

DESCRIBE(NoteInfo, CommonBehaviour) {
    MEMBERS(_JudgmentAreaUI, _checkRect, _noteImage, _guidemage, _guideClickSprites, offset_y, _guideTimer,
            OnClickJudgment);
}

void NoteInfo::SetNote(const RunwayGameModeController::NoteData& noteData) {
    isPlay = true;
    _checkJudgment = false;
    _currentNoteData = noteData;

    Node& note = _noteImage->GetNode();
    const float x = _JudgmentAreaUI->NoteCreatePosition(noteData.NotePosition);
    _noteImage->SetSprite(_JudgmentAreaUI->SetNoteImage(noteData.noteType));
    // A tap during the previous flight has switched the image off.
    _noteImage->SetEnabled(true);
    _noteImage->GetRect().SetAnchoredPosition({x, offset_y});
    note.SetActive(true);
    if (!IsGuideOver()) ScheduleGuide();

    Tweens::Clear(noteTween);
    noteTween = &Tweens::MoveAnchored(note, {x, _JudgmentAreaUI->NoteMaxMovePostionY() + offset_y}, RiseSeconds)
                     .SetEase(Ease::OutQuad)
                     .SetLoop(Tween::Loop::PingPong, 2)
                     .OnComplete([this] { EndFlight(); });
}

void NoteInfo::EndFlight() {
    Unfreeze();
    if (!_checkJudgment) {
        CheckMiss();
    } else if (_currentNoteData.noteType == NoteTypeEnum::Camera) {
        // A tapped Camera note sets off the flashes when its flight ends, not at the tap.
        RunwayGameModeController::Instance()->RunwayGameModeUI().Flash();
    }
    isPlay = false;
    _noteImage->GetNode().SetActive(false);
}

void NoteInfo::OnClickJudgment() {
    if (isPlay && !_checkJudgment && (IsGuideOver() || isPause)) CheckJudgment();
}

void NoteInfo::CheckJudgment() {
    // The flight goes on unseen after a tap: isPlay stays true until EndFlight, which reads this
    // flag to tell a judged note from a missed one.
    _checkJudgment = true;
    const float top = _noteImage->GetNode().LocalPosition().y + _noteImage->GetRect().Size().y / 2;
    _judgment = _JudgmentAreaUI->CheckJudgment(*_checkRect, _currentNoteData.noteType,
                                               {GetNode().LocalPosition().x, offset_y + top});
    _noteImage->SetEnabled(false);
    Unfreeze();
}

void NoteInfo::CheckMiss() {
    _judgment = Judgment::Miss;
    _JudgmentAreaUI->Announce(_judgment, _currentNoteData.noteType, {GetNode().LocalPosition().x, 0});
    if (_currentNoteData.noteType == NoteTypeEnum::Walking) RunwayGameModeController::Instance()->SetMiss();
}

// Notes up to index 3 plan a freeze at the peak; one with index 4 plans none and saves the guide
// as over.
void NoteInfo::ScheduleGuide() {
    if (_currentNoteData.NoteIndex <= LastGuidedNote) {
        Tweens::After(*this, RiseSeconds, [this] { Freeze(); });
    } else {
        OffLineDataManager::Instance().UserInfo().SetShowRunwayGuide(true);
        OffLineDataManager::Instance().SaveUserInfoData();
    }
}

void NoteInfo::Freeze() {
    // A judged note takes no tap, so nothing could lift its freeze.
    if (_checkJudgment) return;
    isPause = true;
    _guidemage->SetEnabled(true);
    _guideRoutine = StartRoutine(NoteGuideSprite());
    Time::SetScale(0);
}

void NoteInfo::Unfreeze() {
    // Every flight ends here, so a note that holds no freeze must leave the time scale alone.
    if (!std::exchange(isPause, false)) return;
    Time::SetScale(1);
    _guidemage->SetEnabled(false);
    _guideRoutine.Stop();
}

Routine NoteInfo::NoteGuideSprite() {
    while (isPause) {
        for (const std::shared_ptr<Sprite>& picture : _guideClickSprites) {
            _guidemage->SetSprite(picture);
            // Real seconds, because game time stands still while the pictures alternate.
            co_await Wait::RealSeconds(_guideTimer);
        }
    }
}

}  // namespace Lumo
