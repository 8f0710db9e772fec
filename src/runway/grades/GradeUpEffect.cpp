/*
 * Updates the stored grade after a show and plays the celebration if it changed. `OpenPop` awaits
 * `ShowEffect`, so the ranking opens after the celebration has run out, been tapped away or been
 * closed. Without a change the ranking opens directly.
 */
#include "runway/grades/GradeUpEffect.h"

#include "core/Waits.h"
#include "core/sound/SoundManager.h"
#include "data/saves/OffLineDataManager.h"
#include "data/tables/ShowLookups.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "runway/ranking/RankingPop.h"

namespace Lumo {

DESCRIBE(GradeUpEffect, PopUp) {
    MEMBERS(_startParticle, _loopParticle, _gradeImage, _gradeNumberImage, _textImage, _effect_bgImage, _gradeText,
            _waitTime, OnClickCancel);
}

Routine GradeUpEffect::OpenPop() {
    AddPopUpIInterface();
    const Gender gender = OffLineDataManager::Instance().CharacterInfo().GetGameTempAvatar().Gender;
    LocalUserInfoData& user = OffLineDataManager::Instance().UserInfo();
    // A player who has no grade stored yet is in the first.
    const int previous = std::max(user.GetGradeIndex(gender), 1);
    // Takes the fan count, not an index. The old index has to be read before this, since the
    // comparison below needs both.
    user.SetGradeIndex(gender, user.GetFanCount(gender));
    co_await Wait::NextFrame();

    _currentGradeIndex = user.GetGradeIndex(gender);
    isChange = _currentGradeIndex != previous;
    if (isChange) {
        _data = GradeUtility::GetGradeData(_currentGradeIndex);
        // A grade without a table row has nothing to show, so the celebration is left out and the
        // ranking still opens.
        if (_data) co_await ShowEffect();
        co_await Wait::NextFrame();
    }
    RankingPop::Instance()->OpenPop();
}

Routine GradeUpEffect::ShowEffect() {
    SoundManager::Instance().TakePlay(FXSound::Level_Up, 1, 1, 0, false);
    SetVisible(true);
    _startParticle->SetActive(true);
    GradeBadge{_gradeImage, _gradeNumberImage, _gradeText}.Show(*_data);
    co_await WaitSecond::Get(0.1f);

    _loopParticle->SetActive(true);
    _effect_bgImage->SetEnabled(true);
    _textImage->SetEnabled(true);
    _gradeText->SetEnabled(true);
    // Checked once a frame, so closing or a tap ends the wait before `_waitTime` is up.
    for (; IsOpen() && !_isSkip && timer < _waitTime; timer += Time::Delta()) co_await Wait::NextFrame();
}

void GradeUpEffect::Close() {
    HideAtOnce();
}

}  // namespace Lumo
