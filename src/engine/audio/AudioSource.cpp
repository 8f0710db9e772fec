/*
 * Runs one main voice for the clip and a list of one-shots beside it. Every late frame hands them
 * the real time passed and freshly computed controls, so changes of volume, pitch or mute reach
 * sounds already playing. Voices that are over are dropped there.
 */
#include "engine/audio/AudioSource.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

Ref<Ears> ears;

Vec3 AsHeard(Vec3 position) {
    if (!ears || !ears->IsRunning()) return position;
    // With unrotated ears at (0, 0, 5), a sound at (0, 0, 8) is heard at (0, 0, 3).
    return glm::inverse(ears->GetNode().Rotation()) * (position - ears->GetNode().Position());
}

}  // namespace

DESCRIBE(AudioSource, Component) {
    MEMBERS(_clip, _volume, _pitch, _spatialBlend, _loop, _mute, _playOnStart, Play, Stop);
}

DESCRIBE(Ears, Component) {}

void Ears::OnEnabled() {
    ears = this;
}

void AudioSource::PlayAt(std::shared_ptr<AudioClip> clip, Vec3 position, float volume) {
    if (!clip) return;
    Node& node = Node::Create("Sound");
    node.SetPosition(position);
    AudioSource& source = node.Add<AudioSource>();
    source._spatialBlend = 1;
    // Lets OnLateFrame destroy the node once nothing plays.
    source._isTemporary = true;
    source.PlayOnce(std::move(clip), volume);
}

void AudioSource::PlayAfter(float seconds) {
    // Replaces a voice that is still playing, so the clip starts over.
    if (_clip && IsRunning()) _voice.emplace(_clip, Controls(1, _loop), seconds);
}

void AudioSource::PlayOnce(std::shared_ptr<AudioClip> clip, float volume) {
    // The shot keeps its own volume, as the controls are computed anew each frame.
    if (clip && IsRunning()) _oneShots.emplace_back(std::move(clip), Controls(volume, false), volume);
}

void AudioSource::Stop() {
    _voice.reset();
    _oneShots.clear();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip != _clip) _voice.reset();
    _clip = std::move(clip);
}

void AudioSource::OnEnabled() {
    if (_playOnStart) Play();
}

void AudioSource::OnLateFrame() {
    if (_voice) _voice->Advance(Time::RealDelta(), Controls(1, _loop));
    if (_voice && _voice->IsOver()) _voice.reset();
    for (OneShot& shot : _oneShots) shot.voice.Advance(Time::RealDelta(), Controls(shot.volume, false));
    _oneShots.remove_if([](const OneShot& shot) { return shot.voice.IsOver(); });
    if (_isTemporary && !IsPlaying()) GetNode().Destroy();
}

Voice::Controls AudioSource::Controls(float volume, bool loop) const {
    Voice::Controls controls{.gain = _mute ? 0 : _volume * volume, .pitch = _pitch, .loop = loop};
    // A blend of 0.5 halves the distance to the listener; at 0 no position is set and the sound
    // stays flat.
    if (_spatialBlend > 0) controls.position = AsHeard(GetNode().Position()) * _spatialBlend;
    return controls;
}

}  // namespace Engine
