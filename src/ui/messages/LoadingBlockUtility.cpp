/*
 * Keeps one shared block up for as long as any request needs it. Each `Lock` raises a count and
 * starts a `Check` routine that lowers it once the request is over; at 0, `Unlock` takes the block
 * down. A time-out or `CloseLoading` goes straight to `Unlock` and drops all requests together.
 */
#include "ui/messages/LoadingBlockUtility.h"

#include "engine/reflect/Describe.h"
#include "ui/effects/TweenAnimationUtility.h"

namespace Lumo {

DESCRIBE(LoadingBlockUI, CommonBehaviour) {
    MEMBERS(objLock, _loadingImage);
}

namespace {

Routine After(float seconds, std::function<void()> action) {
    co_await Wait::Seconds(seconds);
    action();
}

}  // namespace

void LoadingBlockUI::OnCreated() {
    PersistentSingleton::OnCreated();
    if (Instance() == this) objLock->SetActive(false);
}

void LoadingBlockUI::Lock(Node* callObj, float timeOut, Conditions condition) {
    if (!callObj || !callObj->IsAlive()) return;
    // A later request does not extend a running time-out: with 30 s asked for at 0 s and again at
    // 20 s, the block still lifts at 30 s.
    if (timeOut > 0 && !_timeOut) _timeOut = StartRoutine(After(timeOut, [this] { Unlock(); }));
    Tweens::Clear(_loadingTween);
    _loadingTween = TweenAnimationUtility::Spin(*_loadingImage, 1.5f);
    IncrementReferenceCount();
    _LockOnce();
    StartRoutine(Check({callObj, std::move(condition)}));
}

void LoadingBlockUI::Lock(Node* callObj, float timeOut, Routine routine) {
    if (!callObj) return;
    const RoutineHandle handle = StartRoutine(std::move(routine), callObj);
    Lock(callObj, timeOut, {[handle] { return !handle.IsRunning(); }});
}

void LoadingBlockUI::_LockOnce() {
    if (std::exchange(_isLock, true)) return;
    OnLock.Raise();
    objLock->SetActive(true);
}

// An empty list of conditions counts as met. A condition that throws ends its request, so that it
// cannot hold the block up for good.
bool LoadingBlockUI::ConditionData::IsOver() const {
    try {
        return !callObject ||
               std::all_of(conditionFuncs.begin(), conditionFuncs.end(), [](const auto& holds) { return holds(); });
    } catch (const std::exception& error) {
        Console::Warning(error.what());
        return true;
    }
}

Routine LoadingBlockUI::Check(ConditionData request) {
    while (!request.IsOver()) co_await Wait::NextFrame();
    DecrementReferenceCount();
}

void LoadingBlockUI::DecrementReferenceCount() {
    if (--refCount <= 0) Unlock();
}

void LoadingBlockUI::Unlock() {
    // Ends the checks of the other requests too; one left running would later lower the count of a
    // new lock.
    StopRoutines();
    _timeOut = {};
    refCount = 0;
    Tweens::Clear(_loadingTween);
    objLock->SetActive(false);
    if (std::exchange(_isLock, false)) OnUnlock.Raise();
}

void LoadingBlockUtility::Loading(Node* callObj, float timeOut, LoadingBlockUI::Conditions conditions) {
    if (LoadingBlockUI::Instance()) LoadingBlockUI::Instance()->Lock(callObj, timeOut, std::move(conditions));
}

void LoadingBlockUtility::Loading(Node* callObj, float timeOut, Routine routine) {
    if (LoadingBlockUI::Instance()) LoadingBlockUI::Instance()->Lock(callObj, timeOut, std::move(routine));
}

void LoadingBlockUtility::CloseLoading() {
    if (LoadingBlockUI::Instance()) LoadingBlockUI::Instance()->Unlock();
}

}  // namespace Lumo
