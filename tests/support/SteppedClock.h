#pragma once

#include "platform/Clock.h"

namespace Testing {

/// A clock that moves only when told to.
class SteppedClock : public Platform::Clock {
public:
    explicit SteppedClock(Instant start = {}) : _start(start) {}

    double Seconds() const override { return _seconds; }
    Instant Now() const override { return _start + Elapsed(); }

    void Advance(double seconds) { _seconds += seconds; }
    /// Changes the calendar time alone, as a player who sets the device's clock.
    void SetNow(Instant now) { _start = now - Elapsed(); }

private:
    Instant::duration Elapsed() const {
        return std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(_seconds));
    }

    Instant _start;
    double _seconds = 0;
};

}  // namespace Testing
