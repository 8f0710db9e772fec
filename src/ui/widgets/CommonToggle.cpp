/*
 * Adds sounds, callback lists and tab frames to the engine's toggle. The base class plays the
 * sounds on pointer events, while the two derived classes subscribe to onChanged when they are
 * created and react to the state from there. Being on by default is applied on each enabling, and
 * at the end of the frame when a group has to be told.
 */
#include "ui/widgets/CommonToggle.h"

#include "core/CommonUtility.h"
#include "core/sound/SoundManager.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/input/Pointers.h"

namespace Lumo {

DESCRIBE(SoundingToggle, Toggle) {
    MEMBERS(isOnDefault, hoverSound, clickSound, hoverSoundVolume, clickSoundVolume);
}

void SoundingToggle::OnPointerEnter(const PointerEvent& event) {
    Toggle::OnPointerEnter(event);
    SoundManagerEntryExtension::Play(hoverSound, hoverSoundVolume);
}

void SoundingToggle::OnPointerClick(const PointerEvent& event) {
    Toggle::OnPointerClick(event);
    SoundManagerEntryExtension::Play(clickSound, clickSoundVolume);
}

DESCRIBE(CommonToggle, SoundingToggle) {
    MEMBERS(onSelected, onUnselected, LongClickDuration, onLongClick);
}

void CommonToggle::OnCreated() {
    Toggle::OnCreated();
    onChanged.Add(this, [this](bool isOn) { onValueCahanged(isOn); });
}

void CommonToggle::OnEnabled() {
    Toggle::OnEnabled();
    if (!isOnDefault) return;
    if (!Group()) return SetOn(true);
    // The group is looked up again when this runs, since it may have changed by then. A toggle
    // that is already on reports to its group directly instead of being set again.
    CommonUtility::Invoke([this] { IsOn() && Group() ? Group()->NotifyOn(*this) : SetOn(true); },
                          InvokeDelayType::EndOfFrame, this);
}

void CommonToggle::onValueCahanged(bool isOn) {
    // The flag is also a lock: it is false while a list runs, so a handler that switches this
    // toggle again starts no second list.
    if (!std::exchange(isSendEvent, false)) return;
    (isOn ? onSelected : onUnselected).Execute();
    isSendEvent = true;
}

void CommonToggle::OnPointerDown(const PointerEvent& event) {
    Toggle::OnPointerDown(event);
    // A new press drops the wait of the previous one, so at most one long press is pending.
    _routine.Stop();
    if (IsInteractable()) _routine = StartRoutine(LongClick(event));
}

void CommonToggle::OnPointerUp(const PointerEvent& event) {
    Toggle::OnPointerUp(event);
    _routine.Stop();
}

// Takes the event by value, because the caller's reference may be gone once the wait is over.
Routine CommonToggle::LongClick(PointerEvent event) {
    co_await WaitSecond::Get(LongClickDuration);
    Pointers::CancelPress(event.pointer);
    // Calls the base version on purpose: the override would stop this very routine before
    // onLongClick has run.
    Toggle::OnPointerUp(event);
    onLongClick.Execute();
}

void CommonToggle::ListHandlers(std::vector<std::string>& names) const {
    Toggle::ListHandlers(names);
    for (const EventDelegateList* list : {&onSelected, &onUnselected, &onLongClick}) list->ListHandlers(names);
}

DESCRIBE(CommonTabToggle, SoundingToggle) {
    MEMBERS(_frames);
}

void CommonTabToggle::OnCreated() {
    Toggle::OnCreated();
    onChanged.Add(this, [this](bool value) { Refresh(value); });
    // onChanged reports only later changes, so the frames are matched to the initial state here.
    Refresh(IsOn());
}

void CommonTabToggle::OnEnabled() {
    Toggle::OnEnabled();
    const auto settle = [this] {
        if (isOnDefault) return SetOn(true);
        if (IsOn() && Group()) Group()->NotifyOn(*this);
    };
    CommonUtility::Invoke(settle, InvokeDelayType::EndOfFrame, this);
}

// Reads the actual state and ignores the argument, so a call with either value leaves the frames
// matching the toggle.
void CommonTabToggle::Refresh(bool) {
    CommonUtility::SetActive(_frames, IsOn());
}

}  // namespace Lumo
