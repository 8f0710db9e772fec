/*
 * Keeps the running score and its delayed text, runs bursts of camera flashes and opens the pause
 * menu. A burst is two routines that share _isPlayEffect: CheckTimer holds it true for the burst's
 * length, and PlayFlashEffect lights one random picture after another until it turns false.
 */
#include "runway/show/RunwayGameModeUI.h"

#include "core/Waits.h"
#include "data/saves/OffLineDataManager.h"
#include "delivery/analytics/AnalyticsEventLog.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "runway/show/RunwayPausePop.h"
#include "ui/messages/FadeInOut.h"

namespace Lumo {
namespace {

constexpr float OneFlashSeconds = 0.1f;

void PutOut(Image& flash) {
    flash.SetAlpha(0);
    flash.GetNode().SetLocalScale(Vec3(0));
    flash.GetNode().SetActive(false);
}

}  // namespace

DESCRIBE(RunwayGameModeUI, CommonBehaviour) {
    MEMBERS(_scoreCount, _flashObjs, _flashDuration, _flashScale, OnClickPause);
}

void RunwayGameModeUI::UpdateUIScore(NoteTypeEnum noteType, Judgment judgment, float delay) {
    _score += ShowPoints::ForNote(noteType, judgment);
    UpdateScore(delay);
}

void RunwayGameModeUI::UpdateScore(float delay) {
    // The sum is read when the delay is over, so the text shows the latest score: if 10 becomes 15
    // and then 20 within the delay, the first update already writes 20.
    Invoke([this] { _scoreCount->SetText(std::to_string(_score)); }, delay);
}

void RunwayGameModeUI::Flash() {
    if (_flashObjs.empty()) return;
    // The timer goes first because it raises the flag that the flash loop tests.
    StartRoutine(CheckTimer());
    StartRoutine(PlayFlashEffect());
}

Routine RunwayGameModeUI::CheckTimer() {
    _isPlayEffect = true;
    co_await WaitSecond::Get(_flashDuration);
    _isPlayEffect = false;
}

Routine RunwayGameModeUI::PlayFlashEffect() {
    // With 3 seconds and 0.1 for each flash, this makes about 30 flashes.
    while (_isPlayEffect) {
        Image& flash = *_flashObjs[Random::Range(0, static_cast<int>(_flashObjs.size()))];
        Fire(flash);
        co_await WaitSecond::Get(OneFlashSeconds);
        PutOut(flash);
    }
    for (const Ref<Image>& flash : _flashObjs) PutOut(*flash);
}

void RunwayGameModeUI::Fire(Image& flash) {
    Node& node = flash.GetNode();
    node.SetActive(true);
    // The flashes share these two handles, which works because one is lit at a time.
    Tweens::Clear(scaleTween);
    Tweens::Clear(alphaTween);
    alphaTween = &Tweens::Alpha(node, 1, OneFlashSeconds).OnComplete([&flash] { flash.SetAlpha(0); });
    scaleTween =
        &Tweens::Scale(node, _flashScale, OneFlashSeconds).OnComplete([&node] { node.SetLocalScale(Vec3(0)); });
}

void RunwayGameModeUI::OnClickPause() {
    // A fade that stood still would cover the pause menu for good.
    if (!OffLineDataManager::Instance().UserInfo().ShowRunwayGuide() || FadeInOut::IsAnyFading()) return;
    AnalyticsEventLog::LogEvent(AnalyticsEvent::fashionshow_Ingame_note_pause);
    RunwayPausePop::Instance()->OpenPop();
}

}  // namespace Lumo
