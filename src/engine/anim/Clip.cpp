/*
 * Turns authored keys into clips whose tracks hold plain samples, so that playing needs nothing
 * but blends between neighbours. `FromData` reads each track's keys, splits them at the cuts into
 * shots, and samples the curves and easings of each shot into the `times` and `values` that
 * `ValueAt` searches. `Load` takes a model's ready-made clip instead.
 */
#include "engine/anim/Clip.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Coding.h"
#include "engine/render/model/Model.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

namespace Engine {
namespace {

/// Curved stretches of scene data are cut into this many straight ones a second.
constexpr float StepsPerSecond = 60;
// The latest time a key may have, in seconds. It bounds the sampling: 3600 s at 60 a second is
// about 216,000 samples for a track.
constexpr float LongestClip = 3600;

struct Key {
    float time = 0;
    Vec4 value;
    std::optional<Ease> ease;
    bool isCut = false;
};

Vec4 ReadKeyValue(Track::Property property, const Value& data) {
    if (property == Track::Property::Active) return Vec4(data.AsBool() ? 1 : 0);
    if (property == Track::Property::Color) {
        Color color;
        Read(color, data);
        return {color.r, color.g, color.b, color.a};
    }
    Vec4 value(property == Track::Property::Scale ? 1 : 0);
    Read(value, data);
    return value;
}

Key ReadKey(Track::Property property, const Value& data, float earliest) {
    if (!data.IsList() || data.Size() < 2 || data.Size() > 3)
        data.Fail("a key is [time, value] or [time, value, easing]");
    Key key{data.Items()[0].AsFloat(), ReadKeyValue(property, data.Items()[1])};
    // Written as a negated range so that NaN fails too.
    if (!(key.time >= earliest && key.time <= LongestClip)) data.Fail("the keys' times must rise from 0");
    // A key at the time of the one before must be a cut, because a curve cannot pass through two
    // values at one time. An easing on a cut is not read.
    key.isCut = property == Track::Property::Active || key.time == earliest ||
                (data.Size() == 3 && data.Items()[2].AsText() == "Cut");
    if (data.Size() == 3 && !key.isCut) Read(key.ease, data.Items()[2]);
    return key;
}

std::array<Curve, 4> CurvesThrough(std::span<const Key> keys) {
    std::array<Curve, 4> curves;
    for (int part = 0; part < 4; ++part) {
        Value points = Value::List();
        for (const Key& key : keys) points.Add(Value::List({key.time, key.value[part]}));
        Read(curves[part], points);
    }
    return curves;
}

/// `keys` has no cut after its first.
void AddShot(Track& track, std::span<const Key> keys) {
    const auto add = [&](float time, Vec4 value) {
        track.times.push_back(time);
        track.values.push_back(value);
    };
    // Holds the last value up to the cut, then jumps: keys at 0 and 3.5 and a cut at 4 give the
    // value of 3.5 again at 4, followed by the new one at 4.
    if (!track.values.empty()) add(keys[0].time, track.values.back());
    add(keys[0].time, keys[0].value);
    const std::array<Curve, 4> curves = CurvesThrough(keys);
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key &from = keys[i - 1], &to = keys[i];
        // A stretch of 3.5 s has 210 steps, of which the loop adds the 209 inner samples. One well
        // under 1/60 s gets none.
        const int steps = static_cast<int>(std::ceil((to.time - from.time) * StepsPerSecond));
        for (int step = 1; step < steps; ++step) {
            const float share = static_cast<float>(step) / static_cast<float>(steps);
            const float time = Lerp(from.time, to.time, share);
            Vec4 value;
            for (int part = 0; part < 4; ++part) value[part] = curves[part].Evaluate(time);
            add(time, to.ease ? glm::mix(from.value, to.value, Eased(*to.ease, share)) : value);
        }
        add(to.time, to.value);
    }
}

void RefuseOtherKeys(const Value& map, std::initializer_list<std::string_view> known) {
    if (!map.IsMap()) map.Fail("a map is expected");
    for (const Value& item : map.Items()) {
        if (std::find(known.begin(), known.end(), item.Key()) == known.end())
            item.Fail("unknown key '" + item.Key() + "'");
    }
}

Track ReadTrack(const Value& data) {
    RefuseOtherKeys(data, {"node", "property", "keys"});
    Track track;
    if (const Value* node = data.Find("node")) track.node = node->AsText();
    if (const Value* property = data.Find("property")) Read(track.property, *property);
    // Scene data gives degrees. As `Angles` they blend number by number, so a turn from 0 to 720
    // goes round twice, which quaternions could not tell from standing still.
    if (track.property == Track::Property::Rotation) track.property = Track::Property::Angles;

    std::vector<Key> keys;
    for (const Value& key : data["keys"].Items()) {
        keys.push_back(ReadKey(track.property, key, keys.empty() ? 0 : keys.back().time));
    }
    if (keys.empty()) data.Fail("a track needs keys");
    for (auto first = keys.begin(); first != keys.end();) {
        // The search starts after `first`, so each shot has at least one key, even when that key
        // is itself a cut.
        const auto end = std::find_if(first + 1, keys.end(), [](const Key& key) { return key.isCut; });
        AddShot(track, {first, end});
        first = end;
    }
    return track;
}

}  // namespace

Vec4 Track::ValueAt(float time) const {
    // The first sample later than `time`. At a jump this passes the samples of that very time, so
    // the new value wins and the division below has no zero divisor.
    const size_t next = std::upper_bound(times.begin(), times.end(), time) - times.begin();
    if (next == 0) return values.front();
    if (next == times.size()) return values.back();
    return Blend(property, values[next - 1], values[next], (time - times[next - 1]) / (times[next] - times[next - 1]));
}

Vec4 Track::Blend(Property property, const Vec4& from, const Vec4& to, float share) {
    if (property != Property::Rotation) return from + (to - from) * share;
    // q and -q are the same rotation; turning one over makes the blend take the shorter way.
    return glm::normalize(glm::mix(from, glm::dot(from, to) < 0 ? -to : to, share));
}

std::shared_ptr<Clip> Clip::Load(AssetSource& source, const std::string& path) {
    const auto model = source.Load<Model>(path);
    return model && !model->clips.empty() ? model->clips.front() : nullptr;
}

std::shared_ptr<Clip> Clip::FromData(const Value& data) {
    RefuseOtherKeys(data, {"name", "loop", "tracks"});
    if (!data["name"].IsText()) data.Fail("a clip needs a name");
    auto clip = std::make_shared<Clip>();
    clip->name = data["name"].AsText();
    if (const Value* loop = data.Find("loop")) clip->loops = loop->AsBool();
    for (const Value& track : data["tracks"].Items()) {
        clip->tracks.push_back(ReadTrack(track));
        clip->length = std::max(clip->length, clip->tracks.back().times.back());
    }
    return clip;
}

}  // namespace Engine
