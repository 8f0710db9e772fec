#pragma once

#include <map>

#include "core/ObjectPool.h"
#include "core/sound/FXSound.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Lumo {

/// A pooled audio source that is playing. Release it to stop the sound; or drop it, and a sound that does not
/// loop goes back by itself when it has ended.
using SoundHandle = PoolHandle<Ref<AudioSource>>;

/// The game's one audio service: effects, music, and their volumes.
class SoundManager {
public:
    using Clip = std::shared_ptr<AudioClip>;
    /// The folder of the built-in sounds.
    static constexpr const char* SOUND_RESOUCE_PATH = "Sound";
    /// The downloaded sound bundle, and the first folder of its assets' names.
    static constexpr const char* SOUND_BUNDLE_PATH = "Sound";
    /// The title music below that folder (`PlayTitleMusic`).
    static constexpr const char* BGM_PATH = "/BGM/BGM.mp3";

    static SoundManager& Instance();
    /// Builds the sources below the application object.
    void Initialize();

    void LoadDefaultSound();
    void LoadFxSound(FXSound sound);
    Clip GetAudioClip(FXSound sound);
    void UnLoadFxSound(FXSound sound) { _clips.erase(sound); }
    void ClaerAudioClip() { _clips.clear(); }

    void ChangeBGMVolume(float masterValue, float value);
    /// Applies to effects started from now on.
    void ChangeSFXVolume(float masterValue, float value) { _sfxVolume = masterValue * value; }
    void ChangeMasterVolume(float bgmValue, float sfxValue, float value);
    float BGMVolume() const { return _bgmVolume; }

    AudioSource& GlobalBGM() const { return *_globalBGMAudioSource; }
    AudioSource& GlobalInstrumentBGM() const { return *_globalInstrumentBGMAudioSource; }
    ObjectPool<Ref<AudioSource>>& AudioPool2D() const { return *_audio2DPool; }

    void Play(FXSound entry, float volume) { Play(GetAudioClip(entry), volume); }
    void Play(const Clip& clip, float volume);
    void PlayPos(FXSound entry, Vec3 position, float volume) { PlayPos(GetAudioClip(entry), position, volume); }
    void PlayPos(const Clip& clip, Vec3 position, float volume) const;
    /// Null for `FXSound::None`.
    SoundHandle TakePlay(FXSound entry, float volume, float speed, float delay, bool repeat);
    SoundHandle TakePlay(Clip clip, float volume, float speed, float delay, bool repeat);

    void ClearBGMSound();
    void SoundMute(bool mute);

private:
    void CreatePool();
    void ReclaimFinished();

    Ref<Node> _globalAudioObj;
    Ref<AudioSource> _globalAudioSource, _globalBGMAudioSource, _globalInstrumentBGMAudioSource;
    std::vector<Ref<AudioSource>> _2dAudioList;
    float _bgmVolume = 0;
    float _sfxVolume = 0;
    std::unique_ptr<ObjectPool<Ref<AudioSource>>> _audio2DPool;
    std::vector<SoundHandle> _taken;
    std::map<FXSound, Clip> _clips;
};

/// Plays an `FXSound` without naming the manager.
struct SoundManagerEntryExtension {
    static SoundManager::Clip GetAudioClip(FXSound e) { return SoundManager::Instance().GetAudioClip(e); }
    static void Play(FXSound e, float volume) { SoundManager::Instance().Play(e, volume); }
    static void PlayPos(FXSound e, Vec3 position, float volume) {
        SoundManager::Instance().PlayPos(e, position, volume);
    }
    static void PlayPos(FXSound e, const Node& at, float volume) { PlayPos(e, at.Position(), volume); }
    static void PlayPos(FXSound e, const Component& at, float volume) { PlayPos(e, at.GetNode(), volume); }
    static SoundHandle TakePlay(FXSound e, float volume, float speed, float delay, bool repeat) {
        return SoundManager::Instance().TakePlay(e, volume, speed, delay, repeat);
    }
};

}  // namespace Lumo
