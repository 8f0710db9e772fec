/*
 * Evaluates a cubic Hermite curve through keys and reads those keys from data. Evaluate searches
 * by halves and divides by the time between neighbours, so the times must rise strictly; Read
 * enforces this, while the constructor takes its keys as they are.
 */
#include "engine/tween/Curve.h"

#include <algorithm>

namespace Engine {
namespace {

// The harmonic mean of the slopes on both sides, which leans to the flatter one: 1 and 3 give 1.5.
// Where the direction turns or a side is level the slope is 0, so the key stays a peak or a dip.
float SmoothSlope(const Curve::Key& before, const Curve::Key& key, const Curve::Key& after) {
    const float in = (key.value - before.value) / (key.time - before.time);
    const float out = (after.value - key.value) / (after.time - key.time);
    return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    const auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Key& key) { return t < key.time; });
    if (next == _keys.begin()) return next->value;
    const Key& a = next[-1];
    if (next == _keys.end()) return a.value;
    // `next` is the first key later than `time`, so the span is above 0 and `t` lies in [0, 1).
    const float span = next->time - a.time, t = (time - a.time) / span, u = 1 - t;
    // Slopes are per unit of time; the factor `span` converts them to the scale of `t`.
    return u * u * ((1 + 2 * t) * a.value + t * span * a.outSlope) +
           t * t * ((1 + 2 * u) * next->value - u * span * next->inSlope);
}

void Curve::Read(const Value& from, const ReadContext&) {
    if (!from.IsList() && !from.IsNull()) from.Fail("a list of keys is expected");
    _keys.clear();
    for (const Value& item : from.Items()) {
        const auto& parts = item.Items();
        if (parts.size() != 2 && parts.size() != 4) item.Fail("a key is [time, value] or [time, value, in, out]");
        if (!_keys.empty() && parts[0].AsFloat() <= _keys.back().time) item.Fail("the times must rise");
        _keys.push_back({parts[0].AsFloat(), parts[1].AsFloat()});
    }
    // A second pass, because a slope that was left out depends on the key after it too. The first
    // and last keys keep slope 0 unless the data gives one.
    for (size_t i = 0; i < _keys.size(); ++i) {
        Key& key = _keys[i];
        if (const auto& parts = from.Items()[i].Items(); parts.size() == 4) {
            key.inSlope = parts[2].AsFloat();
            key.outSlope = parts[3].AsFloat();
        } else if (i > 0 && i + 1 < _keys.size()) {
            key.inSlope = key.outSlope = SmoothSlope(_keys[i - 1], key, _keys[i + 1]);
        }
    }
}

}  // namespace Engine
