#include "bake/motions/Timing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Bake::Motions {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Hermite(float from, float to, float fromSlope, float toSlope, float u) {
    float v = 1 - u;
    return from + (to - from) * u * u * (3 - 2 * u) + u * v * (fromSlope * v - toSlope * u);
}

/// The slope at a key that never overshoots its neighbours.
float Slope(float before, float after) {
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

/// The two keys before a moment and the two after it. A loop's keys repeat; a one-shot's first and last are held.
template <class T>
struct Span {
    Span(const std::vector<Key<T>>& keys, float length, bool loop, float time) {
        if (loop) time -= std::floor(time / length) * length;
        int count = int(keys.size());
        int next = int(std::count_if(keys.begin(), keys.end(), [&](const Key<T>& key) { return key.time <= time; }));
        for (int i = 0; i < 4; ++i) {
            int index = next - 2 + i;
            int lap = int(std::floor(float(index) / float(count)));
            const Key<T>& key = keys[loop ? index - lap * count : std::clamp(index, 0, count - 1)];
            values[i] = &key.value;
            times[i] = key.time + float(lap) * length;
        }
        progress = Engine::Clamp01((time - times[1]) / Seconds(1));
    }

    float Seconds(int i) const { return std::max(times[i + 1] - times[i], 1e-4f); }

    std::array<const T*, 4> values;
    std::array<float, 4> times;
    float progress;
};

Numbers Interpolate(const Span<Numbers>& span) {
    Numbers result;
    for (size_t n = 0; n < result.size(); ++n) {
        auto rate = [&](int i) { return ((*span.values[i + 1])[n] - (*span.values[i])[n]) / span.Seconds(i); };
        result[n] = Hermite((*span.values[1])[n], (*span.values[2])[n], Slope(rate(0), rate(1)) * span.Seconds(1),
                            Slope(rate(1), rate(2)) * span.Seconds(1), span.progress);
    }
    return result;
}

/// One foot of a gait; `phase` runs from one heel strike (0) to the next (1).
Numbers Stride(const Gait& gait, float phase) {
    constexpr float kStance = 0.52f;
    static const std::vector<Key<Numbers>> roll = {{0, {-14}},      {0.09f, {0}},  {0.28f, {0}},
                                                   {kStance, {56}}, {0.62f, {62}}, {0.9f, {-4}}};
    phase -= std::floor(phase);
    float stride = gait.speed * gait.cycle;
    float landing = 0.205f * stride;
    float heel = Interpolate({roll, 1, true, phase})[0];
    if (phase <= kStance) return {gait.track, 0, landing - stride * phase, gait.toeOut, heel};

    float u = (phase - kStance) / (1 - kStance);
    float pace = -stride * (1 - kStance);
    float z = Hermite(landing - stride * kStance, landing, pace * 0.6f, pace * 0.45f, u);
    float arc = std::sin(kPi * u);
    float clearance = std::max(0.0f, 0.062f - gait.track);  // round the standing ankle
    return {gait.track + clearance * arc * arc, 0.045f * arc * (1.25f - u), z, gait.toeOut, heel, -5 * arc};
}

bool SamePlace(const ArmPose& a, const ArmPose& b) {
    return a.anchor == b.anchor && a.wrist == b.wrist && a.point == b.point;
}

}  // namespace

Numbers Sample(const Motion& motion, Channel channel, float time) {
    bool foot = channel == Channel::FootL || channel == Channel::FootR;
    if (foot && motion.gait) {
        return Stride(*motion.gait, time / motion.gait->cycle + (channel == Channel::FootL ? 0.25f : 0.75f));
    }
    const auto& keys = motion.channels[size_t(channel)];
    if (keys.empty()) return {};
    Span<Numbers> span(keys, motion.length, motion.loop, time);
    Numbers result = Interpolate(span);
    if (foot) {
        const Numbers &from = *span.values[1], &to = *span.values[2];
        float step = std::hypot(to[0] - from[0], to[2] - from[2]);
        if (from[1] == 0 && to[1] == 0) result[1] += std::min(0.035f, step * 0.3f) * std::sin(kPi * span.progress);
    }
    return result;
}

ArmBlend SampleArm(const Motion& motion, size_t side, float time) {
    Span<ArmPose> span(motion.arms[side], motion.length, motion.loop, time);
    float u = span.progress;
    float weight = Hermite(0, 1, 0, 0, u);
    bool settlesInAir = span.values[2]->anchor.empty() && SamePlace(*span.values[2], *span.values[3]);
    if (settlesInAir) weight += 0.22f * u * std::pow(std::sin(kPi * u * u), 2.0f);
    return {*span.values[1], *span.values[2], weight};
}

}  // namespace Bake::Motions
