#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Engine {

struct RoutineRun;

/// What a routine waits for: `co_await Wait::Seconds(0.5f)`.
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, FixedStep };

    Kind kind = Kind::NextFrame;
    float seconds = 0;

    static constexpr Wait NextFrame() { return {}; }
    /// Scaled time. Never ends before the next frame.
    static constexpr Wait Seconds(float seconds) { return {Kind::Seconds, seconds}; }
    static constexpr Wait RealSeconds(float seconds) { return {Kind::RealSeconds, seconds}; }
    /// After the frame is drawn.
    static constexpr Wait EndOfFrame() { return {Kind::EndOfFrame}; }
    static constexpr Wait FixedStep() { return {Kind::FixedStep}; }

    bool operator==(const Wait&) const = default;
    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        Suspend(*frame.promise().run, frame);
    }
    void await_resume() const {}

private:
    void Suspend(RoutineRun& run, std::coroutine_handle<> frame) const;
};

/// A coroutine that does nothing until `Component::StartRoutine` starts it or another routine awaits it.
/// It takes its arguments by value and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) noexcept;
    };
    struct promise_type {
        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct RoutineRun;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Names a started routine, to stop it or ask after it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)), _isSet(true) {}

    /// True once it was given a routine, also after that has ended.
    explicit operator bool() const { return _isSet; }
    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait and ends there.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> _run;
    bool _isSet = false;
};

}  // namespace Engine
