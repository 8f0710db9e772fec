/*
 * Runs coroutines that pause on waits and can be stopped from outside or from within. A wait
 * records in the run which frame is suspended and when it is due; the runner later asks IsDue at a
 * given moment and resumes that frame. Nested routines share their caller's run and hand control
 * back to the caller at their end. A run lets go of its coroutine only when no code is inside it.
 */
#include "engine/scene/Routine.h"

#include <algorithm>

#include "engine/Console.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

// So that a wait of a whole number of frames does not miss its frame by a rounding error.
constexpr double Tolerance = 1e-5;

}  // namespace

void Wait::Suspend(RoutineRun& run, std::coroutine_handle<> frame) const {
    run.waiting = frame;
    run.wait = kind;
    run.waitFrame = Time::Frame();
    // Waiting 0.5 seconds from time 10 gives a due time of 10.49999.
    run.dueTime = (kind == Kind::RealSeconds ? Time::RealNow() : Time::Now()) + seconds - Tolerance;
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame frame) noexcept {
    const promise_type& promise = frame.promise();
    // A stopped run does not go on into the caller; control falls back to Resume, which then drops
    // the root.
    return promise.caller && !promise.run->isStopped ? promise.caller : std::noop_coroutine();
}

Routine::Frame Routine::await_suspend(Frame caller) {
    _frame.promise().run = caller.promise().run;
    _frame.promise().caller = caller;
    return _frame;
}

void Routine::await_resume() const {
    if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && !run->isStopped;
}

void RoutineHandle::Stop() const {
    if (const auto run = _run.lock()) run->Stop();
}

RoutineRun::RoutineRun(Routine routine) : root(std::move(routine)), waiting(root->_frame) {
    root->_frame.promise().run = this;
}

bool RoutineRun::IsDue(Wait::Kind moment) const {
    if (isStopped || isInside) return false;
    // These two waits end only at their own moment; the others are tested only at NextFrame, and
    // not in the frame where they began.
    if (wait == Wait::Kind::EndOfFrame || wait == Wait::Kind::FixedStep) return wait == moment;
    if (moment != Wait::Kind::NextFrame || Time::Frame() == waitFrame) return false;
    if (wait == Wait::Kind::NextFrame) return true;
    return (wait == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) >= dueTime;
}

void RoutineRun::Resume() {
    isInside = true;
    waiting.resume();
    isInside = false;
    if (root->_frame.done()) {
        isStopped = true;
        Console::Guard([this] { root->await_resume(); });
    }
    if (isStopped) root.reset();
}

void RoutineRun::Stop() {
    if (std::exchange(isStopped, true)) return;
    if (!isInside) root.reset();
}

std::shared_ptr<RoutineRun> RoutineRunner::Add(Routine routine) {
    return _runs.emplace_back(std::make_shared<RoutineRun>(std::move(routine)));
}

void RoutineRunner::ResumeDue(Wait::Kind moment) {
    // A routine may start others, which join the end of the list.
    for (size_t i = 0; i < _runs.size(); ++i) {
        RoutineRun& run = *_runs[i];
        if (run.owner.WasSet() && !run.owner) run.Stop();
        if (run.IsDue(moment)) run.Resume();
    }
    // Tests root and not isStopped: a run stopped from inside itself keeps its coroutine until
    // control is back in Resume.
    std::erase_if(_runs, [](const auto& run) { return !run->root; });
}

size_t RoutineRunner::Count() const {
    return std::count_if(_runs.begin(), _runs.end(), [](const auto& run) { return !run->isStopped; });
}

}  // namespace Engine
