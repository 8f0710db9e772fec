/*
 * Plays clips on a node tree, with one layer for each clip under way, oldest first. `Start` adds a
 * layer; `Advance` moves times and weights, drops the layers that a full one covers and starts
 * what is queued; `Pose` blends the layers upwards and writes the result to the nodes. Two rules
 * hold this together: the bottom layer has full weight, and a player without layers must be at
 * rest. The layers share `_targets` and refer to it by index.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Advancing.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/WidgetRect.h"
#include "engine/tween/Tintable.h"

namespace Engine {
namespace {

using Players = Advancing<ClipPlayer, Phase::Animation>;
using Property = Track::Property;

/// Nothing when the node lacks the property.
std::optional<Vec4> ValueOf(const Node& node, Property property) {
    switch (property) {
        case Property::Position: return Vec4(node.LocalPosition(), 0);
        case Property::Angles: return Vec4(node.LocalEuler(), 0);
        case Property::Scale: return Vec4(node.LocalScale(), 0);
        case Property::Active: return Vec4(node.IsActiveSelf() ? 1 : 0);
        case Property::Rotation: {
            const Quat rotation = node.LocalRotation();
            return Vec4(rotation.x, rotation.y, rotation.z, rotation.w);
        }
        case Property::At:
            if (node.GetRect()) return Vec4(node.GetRect()->AnchoredPosition(), 0, 0);
            break;
        case Property::Size:
            if (node.GetRect()) return Vec4(node.GetRect()->SizeDelta(), 0, 0);
            break;
        case Property::Color:
            if (const auto* tintable = node.Get<Tintable>()) {
                const Color color = tintable->GetColor();
                return Vec4(color.r, color.g, color.b, color.a);
            }
            break;
        // A `Fadable` goes before a `Tintable`. `SetAlpha` must choose alike, or the rest value
        // would go back to another component.
        case Property::Alpha:
            if (const auto* group = node.Get<Fadable>()) return Vec4(group->Alpha());
            if (const auto* tintable = node.Get<Tintable>()) return Vec4(tintable->GetColor().a);
            break;
        case Property::FieldOfView:
            if (const auto* camera = node.Get<Camera>()) return Vec4(camera->FieldOfView());
            break;
    }
    return std::nullopt;
}

void SetAlpha(Node& node, float alpha) {
    if (auto* group = node.Get<Fadable>()) {
        group->SetAlpha(alpha);
    } else if (auto* tintable = node.Get<Tintable>()) {
        Color color = tintable->GetColor();
        color.a = alpha;
        tintable->SetColor(color);
    }
}

void SetValue(Node& node, Property property, const Vec4& value) {
    switch (property) {
        case Property::Position: node.SetLocalPosition(value); break;
        // Tracks keep x, y, z, w, but the constructor takes w first.
        case Property::Rotation: node.SetLocalRotation({value.w, value.x, value.y, value.z}); break;
        case Property::Angles: node.SetLocalEuler(value); break;
        case Property::Scale: node.SetLocalScale(value); break;
        case Property::Active: node.SetActive(value.x >= 0.5f); break;
        case Property::Alpha: SetAlpha(node, value.x); break;
        case Property::At:
            if (node.GetRect()) node.GetRect()->SetAnchoredPosition(value);
            break;
        case Property::Size:
            if (node.GetRect()) node.GetRect()->SetSizeDelta(value);
            break;
        case Property::Color:
            if (auto* tintable = node.Get<Tintable>()) tintable->SetColor({value.r, value.g, value.b, value.a});
            break;
        case Property::FieldOfView:
            if (auto* camera = node.Get<Camera>()) camera->SetPerspective(value.x);
            break;
    }
}

float WithinClip(const Clip& clip, float time) {
    // With a length of 2, time 5 becomes 1 in a loop and 2 otherwise. The length check keeps
    // `fmod` from dividing by 0.
    return clip.loops && clip.length > 0 ? std::fmod(std::max(time, 0.f), clip.length)
                                         : std::clamp(time, 0.f, clip.length);
}

}  // namespace

DESCRIBE(ClipPlayer, Component) {
    MEMBERS(_clips, _defaultClip, _playOnEnable, _speed, Stop, Rewind);
}

void ClipPlayer::Entry::Read(const Value& from, const ReadContext& context) {
    if (from.IsText()) {
        Engine::Read(clip, from, context);
    } else {
        clip = Clip::FromData(from);
    }
    name = clip->name;
}

void ClipPlayer::OnEnabled() {
    Players::Add(*this);
    // A clip started before the player was switched on is kept.
    if (_playOnEnable && _layers.empty()) Play();
}

void ClipPlayer::OnDisabled() {
    Players::Remove(*this);
    Stop();
}

// The pointer leads into `_clips` and is good only until `AddClip` makes that grow.
const ClipPlayer::Entry* ClipPlayer::Find(std::string_view name) const {
    const auto found = std::find_if(_clips.begin(), _clips.end(), [&](const Entry& each) { return each.name == name; });
    return found == _clips.end() ? nullptr : &*found;
}

void ClipPlayer::AddClip(std::shared_ptr<const Clip> clip, std::string_view name) {
    if (!clip) return;
    Entry entry{std::string(name.empty() ? clip->name : name), std::move(clip)};
    if (const Entry* known = Find(entry.name)) {
        // Replaced in place, so the first clip, the default when none is named, keeps its
        // position. Layers under way keep the old clip.
        _clips[known - _clips.data()] = std::move(entry);
    } else {
        _clips.push_back(std::move(entry));
    }
}

std::shared_ptr<const Clip> ClipPlayer::FindClip(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->clip : nullptr;
}

const std::string& ClipPlayer::DefaultClip() const {
    return _defaultClip.empty() && !_clips.empty() ? _clips.front().name : _defaultClip;
}

bool ClipPlayer::CrossFade(std::string_view name, float seconds) {
    const Entry* entry = Find(name);
    if (!entry) return false;
    _queue.clear();
    // The same clip under way goes on without a restart, and so does its fade unless `seconds` is
    // 0 or less. A clip replaced through `AddClip` under the same name is another pointer and
    // starts anew.
    if (!IsPlaying(name) || _layers.back().entry.clip != entry->clip) {
        Start(*entry, seconds);
    } else if (seconds <= 0) {
        _layers.back().weight = 1;
    }
    return true;
}

bool ClipPlayer::Queue(std::string_view name, float fadeSeconds) {
    if (!IsPlaying()) return CrossFade(name, fadeSeconds);
    if (!Find(name)) return false;
    // Kept by name, so that its turn brings whichever clip has the name by then.
    _queue.push_back({std::string(name), fadeSeconds});
    return true;
}

void ClipPlayer::Start(const Entry& entry, float fadeSeconds) {
    // With nothing to fade from, a clip has full weight at once. A layer below full weight thus
    // has `fadeSeconds` above 0, which `Advance` divides by.
    const bool isAtOnce = fadeSeconds <= 0 || _layers.empty();
    _layers.push_back({.entry = entry, .weight = isAtOnce ? 1.f : 0.f, .fadeSeconds = fadeSeconds});
    if (isAtOnce) _layers.erase(_layers.begin(), _layers.end() - 1);
    _isAtRest = false;
}

// Leaves the nodes as last posed. `_isAtRest` must be set once the layers are gone, since
// `Advance` reads the newest layer without a check.
void ClipPlayer::Stop() {
    _layers.clear();
    _queue.clear();
    _isAtRest = true;
}

void ClipPlayer::Rewind() {
    for (Layer& layer : _layers) layer.time = 0;
    _isAtRest = _layers.empty();
}

bool ClipPlayer::IsPlaying() const {
    if (_layers.empty()) return false;
    const Clip& clip = *_layers.back().entry.clip;
    return clip.loops || _layers.back().time < clip.length;
}

std::string_view ClipPlayer::CurrentClip() const {
    return _layers.empty() ? std::string_view() : _layers.back().entry.name;
}

void ClipPlayer::SetClipTime(float seconds) {
    if (_layers.empty()) return;
    _layers.back().time = WithinClip(*_layers.back().entry.clip, seconds);
    _isAtRest = false;
}

void ClipPlayer::Advance(float seconds) {
    if (_isAtRest) return;
    // Asked before the times wrap: a loop of 2 s at 1.9 that steps 0.2 reaches its end, though its
    // time becomes 0.1. So a queued clip can follow a looping one too, at the end of its round.
    const bool reachesEnd = _layers.back().time + seconds * _speed >= _layers.back().entry.clip->length;
    for (Layer& layer : _layers) {
        layer.time = WithinClip(*layer.entry.clip, layer.time + seconds * _speed);
        // Fades run in plain seconds, whatever `_speed` is.
        if (layer.weight < 1) layer.weight = std::min(layer.weight + seconds / layer.fadeSeconds, 1.f);
    }
    const auto covering = std::find_if(_layers.rbegin(), _layers.rend(), [](const Layer& l) { return l.weight >= 1; });
    // `base() - 1` is the covering layer itself: weights 1, 0.4, 1, 0.2 leave 1, 0.2. The full
    // bottom layer makes sure that one is found.
    _layers.erase(_layers.begin(), covering.base() - 1);

    if (reachesEnd && !_queue.empty()) {
        Start(*Find(_queue.front().name), _queue.front().fadeSeconds);
        _queue.pop_front();
    }
    // Set before `Pose`, whose handlers may start a clip and so end the rest again. The final pose
    // is still written.
    _isAtRest = !IsPlaying() && _layers.size() == 1 && _queue.empty();
    Pose();
}

int ClipPlayer::TargetOf(const Track& track) {
    Node* node = &GetNode();
    if (!track.node.empty()) {
        node = track.node.find_first_of("/.") == std::string::npos ? nullptr : GetNode().Find(track.node);
        if (!node) node = GetNode().FindBelow(track.node);
    }
    const std::optional<Vec4> rest = node ? ValueOf(*node, track.property) : std::nullopt;
    // The layer keeps the -1, so a track without a node or property is skipped and not searched
    // for again each frame.
    if (!rest) return -1;
    for (size_t i = 0; i < _targets.size(); ++i) {
        if (_targets[i].node == node && _targets[i].property == track.property) return static_cast<int>(i);
    }
    // What the node has when a track first needs it becomes the rest value. Starting `value` there
    // too suits a target that an upper layer finds after the lower ones are blended.
    _targets.push_back({node, track.property, *rest, *rest, *rest});
    return static_cast<int>(_targets.size()) - 1;
}

void ClipPlayer::Pose() {
    for (Layer& layer : _layers) {
        const std::vector<Track>& tracks = layer.entry.clip->tracks;
        while (layer.targets.size() < tracks.size()) layer.targets.push_back(TargetOf(tracks[layer.targets.size()]));

        // A layer without a track for a target pulls it back to rest, rather than leaving it where
        // another clip put it.
        for (Target& target : _targets) target.layerValue = target.rest;
        for (size_t i = 0; i < tracks.size(); ++i) {
            if (layer.targets[i] >= 0) _targets[layer.targets[i]].layerValue = tracks[i].ValueAt(layer.time);
        }
        // Eases the fade: weight 0.25 gives a share of 0.156, so alpha 1 below and 0 above blend
        // to 0.844. The bottom layer's share of 1 replaces what the last frame left.
        const float share = glm::smoothstep(0.f, 1.f, layer.weight);
        for (Target& target : _targets) {
            target.value =
                share < 1 ? Track::Blend(target.property, target.value, target.layerValue, share) : target.layerValue;
        }
    }
    // By index: switching a node on runs its handlers, and they may play another clip.
    for (size_t i = 0; i < _targets.size(); ++i) {
        const Target target = _targets[i];
        if (target.node) SetValue(*target.node, target.property, target.value);
    }
}

}  // namespace Engine
