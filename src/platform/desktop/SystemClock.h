/*
 * Seconds() counts from this object's construction on the steady clock, so changes to the system
 * time do not disturb it, while Now() follows the system time.
 */
#pragma once

#include "platform/Clock.h"

namespace Platform {

/// The machine's own clocks.
class SystemClock : public Clock {
public:
    double Seconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }
    Instant Now() const override { return std::chrono::system_clock::now(); }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace Platform
