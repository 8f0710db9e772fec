#pragma once

#include <cstdint>

namespace Engine {

/// The frame clock, in seconds. It moves only when the world is stepped.
class Time {
public:
    static constexpr float FixedDelta = 0.02f;

    /// This frame's length, after the time scale. A stalled frame counts as a third of a second.
    static float Delta() { return _delta; }
    static double Now() { return _now; }
    /// The same, whatever the time scale is.
    static float RealDelta() { return _realDelta; }
    static double RealNow() { return _realNow; }
    static int64_t Frame() { return _frame; }

    static float Scale() { return _scale; }
    /// Takes effect from the next frame.
    static void SetScale(float scale) { _scale = scale; }

private:
    friend class World;
    static void Reset();
    static void Advance(float seconds);

    static inline float _delta = 0, _realDelta = 0, _scale = 1;
    static inline double _now = 0, _realNow = 0;
    static inline int64_t _frame = 0;
};

/// The one source of chance. The world seeds it.
namespace Random {
void Seed(uint64_t seed);
/// From `min` up to, but without, `max`; `min` when there is no such number.
int Range(int min, int max);
float Range(float min, float max);
}  // namespace Random

}  // namespace Engine
