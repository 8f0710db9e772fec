/*
 * Steps the frame clock and draws random numbers from one shared generator.
 */
#include "engine/scene/Time.h"

#include <algorithm>
#include <random>

namespace Engine {
namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator;
    return generator;
}

}  // namespace

void Time::Reset() {
    _delta = _realDelta = 0;
    _now = _realNow = 0;
    _scale = 1;
    _frame = 0;
}

void Time::Advance(float seconds) {
    _realDelta = std::clamp(seconds, 0.0f, 1.0f / 3);
    // A stall of one second at scale 0.5 adds about 0.333 to real time and 0.167 to scaled time.
    _delta = _realDelta * _scale;
    _realNow += _realDelta;
    _now += _delta;
    ++_frame;
}

void Random::Seed(uint64_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int max) {
    // The distribution includes both ends, hence `max - 1`: `Range(0, 3)` gives 0, 1 or 2.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Generator());
}

float Random::Range(float min, float max) {
    return min + (max - min) * std::uniform_real_distribution<float>()(Generator());
}

}  // namespace Engine
