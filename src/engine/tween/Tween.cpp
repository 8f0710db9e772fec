/*
 * Carries one tween from its delay through its passes to its completion. Each Step uses up the
 * delay, runs Begin once, hands the progress to Apply and calls EndPass when a pass is over. User
 * callbacks can cancel the tween or destroy its owner midway, so both are checked again after they
 * run.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/scene/Time.h"

namespace Engine {

Tween& Tween::SetFrom(Vec4 value) {
    _from = value;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    _delay = seconds;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetCurve(Curve curve) {
    _curve = std::move(curve);
    return *this;
}

Tween& Tween::SetAdditiveCurve(Curve curve) {
    _additiveCurve = std::move(curve);
    return *this;
}

Tween& Tween::SetLoop(Loop loop, int count) {
    _loop = loop;
    _passes = count > 0 ? count : Endless;
    return *this;
}

Tween& Tween::SetRealTime(bool ignoreTimeScale) {
    _realTime = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetHint(Object* hint) {
    _hint = hint;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> action) {
    _onStart = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    _onComplete = std::move(action);
    return *this;
}

Tween& Tween::CompleteOnEveryPass(bool every) {
    _completeEveryPass = every;
    return *this;
}

Tween& Tween::SetFloatHook(std::function<float(float)> hook) {
    _floatHook = std::move(hook);
    return *this;
}

Tween& Tween::SetVectorHook(std::function<Vec3(Vec3)> hook) {
    _vectorHook = std::move(hook);
    return *this;
}

void Tween::Cancel(bool complete) {
    if (!IsAlive()) return;
    Expire();
    // The tween has already expired when the action runs, so a Cancel from inside it returns at
    // once. If the owner is gone the action is dropped.
    if (complete && _owner && _onComplete) std::exchange(_onComplete, {})();
}

void Tween::Step() {
    float seconds = _realTime ? Time::RealDelta() : Time::Delta();
    // A frame without time changes nothing, except that a tween with neither duration nor delay
    // still finishes.
    if (_paused || (seconds == 0 && _duration + _delay > 0)) return;
    if (_delay > 0) {
        _delay -= seconds;
        if (_delay > 0) return;
        // What the frame has left after the delay counts for the tween: a delay of 0.1 in a frame
        // of 0.25 leaves 0.15.
        seconds = -std::exchange(_delay, 0);
    }
    if (!std::exchange(_begun, true)) Begin();
    if (!IsAlive() || !_owner) return;

    _elapsed += seconds;
    const bool passIsOver = _elapsed >= _duration - 1e-5f;
    // Progress is exactly 1 at the end, so the target is hit without rounding, and a duration of 0
    // is never divided by.
    const float progress = passIsOver ? 1 : _elapsed / _duration;
    Apply(_backward ? 1 - progress : progress);
    if (passIsOver && IsAlive() && _owner) EndPass();
}

void Tween::Begin() {
    // Read only now, so the start reflects changes made during the delay.
    if (!_from) _from = _get(*this);
    for (int axis = 0; _turnsShortWay && axis < 3; ++axis) _to[axis] = NearestAngle((*_from)[axis], _to[axis]);
    if (_onStart) std::exchange(_onStart, {})();
}

void Tween::Apply(float progress) {
    Vec4 value = glm::mix(*_from, _to, _curve.IsEmpty() ? Eased(_ease, progress) : _curve.Evaluate(progress));
    // The hooks are called through copies, because they may clear themselves.
    if (_form == Form::Float) {
        value.x += _additiveCurve.Evaluate(progress);
        if (const auto hook = _floatHook) value.x = hook(value.x);
    } else if (_form == Form::Vector) {
        if (const auto hook = _vectorHook) value = Vec4(hook(value), 0);
    }
    // A hook may have destroyed the owner, which the setter may hold by plain reference.
    if (_owner) _set(*this, value);
}

void Tween::EndPass() {
    if (_loop == Loop::Once || (_passes != Endless && --_passes == 0)) return Cancel(true);
    // Time beyond the pass carries over: 1.25 of 1 second starts the next at 0.25. A frame that
    // spans several passes counts as one.
    _elapsed = _duration > 0 ? std::fmod(std::max(_elapsed - _duration, 0.0f), _duration) : 0;
    if (_loop == Loop::PingPong) _backward = !_backward;
    // Called through a copy, as the action is needed again. The last pass does not get here; its
    // action runs in Cancel.
    if (const auto action = _completeEveryPass ? _onComplete : nullptr) action();
}

}  // namespace Engine
