#pragma once

#include <list>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays its clip, and any number of one-shots over it, in real time. Disabling it stops them all.
class AudioSource : public Component {
public:
    /// Plays a clip once at a place in the world, from a node that is gone when the clip ends.
    static void PlayAt(std::shared_ptr<AudioClip> clip, Vec3 position, float volume);

    /// Starts the clip from its beginning. Without a clip nothing plays.
    void Play() { PlayAfter(0); }
    void PlayAfter(float seconds);
    /// `volume` multiplies the source's own.
    void PlayOnce(std::shared_ptr<AudioClip> clip, float volume = 1);
    void Stop();
    /// Also while it waits for its delay, stands still at pitch 0 or has a one-shot sounding.
    bool IsPlaying() const { return _voice || !_oneShots.empty(); }

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    /// Another clip stops the one that is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    /// Whether enabling it starts the clip.
    bool PlayOnStart() const { return _playOnStart; }
    void SetPlayOnStart(bool play) { _playOnStart = play; }
    /// 0 is flat; at 1 the sound comes from the node's place and fades with its distance from the listener.
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend) { _spatialBlend = blend; }

protected:
    void OnEnabled() override;
    void OnLateFrame() override;
    void OnDisabled() override { Stop(); }

private:
    struct OneShot {
        OneShot(std::shared_ptr<AudioClip> clip, const Voice::Controls& controls, float volume)
            : voice(std::move(clip), controls), volume(volume) {}

        Voice voice;
        float volume;
    };

    Voice::Controls Controls(float volume, bool loop) const;

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    float _spatialBlend = 0;
    bool _loop = false;
    bool _mute = false;
    bool _playOnStart = true;
    bool _isTemporary = false;
    std::optional<Voice> _voice;
    std::list<OneShot> _oneShots;

    REFLECTED(AudioSource)
};

/// The ears: placed sounds are heard from the node of the last one enabled, or from the origin.
class Ears : public Component {
protected:
    void OnEnabled() override;

    REFLECTED(Ears)
};

}  // namespace Engine
