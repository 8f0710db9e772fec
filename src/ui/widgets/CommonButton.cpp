/*
 * Adds sound, animation, guards, long click and repeated press to a `Button`. A click passes the
 * delay, gives its feedback, then has to pass the guards before the base class and the extra event
 * see it. Holding is separate: pointer down starts two routines and pointer up stops them.
 */
#include "ui/widgets/CommonButton.h"

#include "core/GameManager.h"
#include "core/NetworkReachabilityState.h"
#include "core/Waits.h"
#include "core/sound/SoundManager.h"
#include "data/text/LanguageUtility.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "ui/messages/MessageBoxUtility.h"

namespace Lumo {

DESCRIBE(CommonButton, Button) {
    MEMBERS(_longClickDuration, _onLongClick, _pressCheckDuration, _onPress, _onClickEvent, _onLongClickEvent,
            _clickSound, _clickSoundVolume, _animationType, _animationObjList, _onlineCheck, _loginDoneCheck,
            _useClickDelay);
}

void CommonButton::OnPointerClick(const PointerEvent& event) {
    // A click refused here doesn't renew `_clickTime`, so fast tapping can't extend the delay.
    if (_useClickDelay && Time::RealNow() < _clickTime + _clickDelayTime) return;
    _clickTime = Time::RealNow();
    // Feedback comes before the guards, so a click that ends in a message box is still heard and
    // seen.
    if (IsInteractable()) {
        SoundManagerEntryExtension::Play(_clickSound, _clickSoundVolume);
        for (const Ref<Node>& obj : _animationObjList) ClickAnimation(_animationType, *obj);
    }
    if (!PassesGuards()) return;
    Button::OnPointerClick(event);
    // Handlers run by the base class may destroy or disable the button, hence the second test.
    if (IsAlive() && IsInteractable()) _onClickEvent.Execute();
}

// A missing network state counts as offline, and a missing `IsLoginDone` as not logged in. If both
// guards fail, the offline text wins.
bool CommonButton::PassesGuards() const {
    const bool isOffline = _onlineCheck && !(GameManager::NetworkState && GameManager::NetworkState->IsOnLine());
    const bool lacksLogin = _loginDoneCheck && !(IsLoginDone && IsLoginDone());
    if (!isOffline && !lacksLogin) return true;
    MessageBoxUtility::MessageBoxConfirm(
        LanguageUtility::GetDescription(isOffline ? "OFFLINE_MSG_02" : "MSG_DISABLE_NOT_SYNCHRONIZED"));
    return false;
}

// The node jumps to 0.9 and grows to 1 by 0.3 seconds, dips to 0.98 by 0.4 and is back at 1 by
// 0.5. Real time keeps this going whatever the game's time scale.
void CommonButton::ClickAnimation(ClickAnimationType type, Node& obj) const {
    if (type != ClickAnimationType::Default) return;
    const Vec3 firstScale(0.9f, 0.9f, 1), secondScale(0.98f, 0.98f, 1);
    Tweens::Scale(obj, Vec3(1), 0.3f).SetFrom(firstScale).SetRealTime();
    Tweens::Scale(obj, secondScale, 0.1f).SetDelay(0.3f).SetRealTime();
    Tweens::Scale(obj, Vec3(1), 0.1f).SetDelay(0.4f).SetRealTime();
}

void CommonButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    // `Press` never ends by itself, so while it runs a pointer is down; a second one starts
    // nothing.
    if (!IsInteractable() || _routinePress.IsRunning()) return;
    _routineLongClick = StartRoutine(LongClick());
    _routinePress = StartRoutine(Press());
}

void CommonButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    // A release before `_longClickDuration` is over drops the long click.
    _routineLongClick.Stop();
    _routinePress.Stop();
}

Routine CommonButton::LongClick() {
    co_await WaitSecond::Get(_longClickDuration);
    _onLongClick.Raise();
}

Routine CommonButton::Press() {
    while (true) {
        // The wait comes first: with an interval of 0.1, a hold of 0.35 seconds raises the event
        // three times, and a shorter tap than 0.1 not at all.
        co_await WaitSecond::Get(_pressCheckDuration);
        _onPress.Raise();
    }
}

void CommonButton::ListHandlers(std::vector<std::string>& names) const {
    Button::ListHandlers(names);
    _onClickEvent.ListHandlers(names);
    ListBindings(_onLongClick, names);
    ListBindings(_onPress, names);
}

}  // namespace Lumo
