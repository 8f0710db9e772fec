/*
 * Plays effects and music through sources that sit mostly on one shared node. Effects go out in
 * three ways: once on a fixed source, once at a position, or on a pooled source whose handle lets
 * the caller stop it. Clips are loaded on first use and cached by id. Initialize has to run before
 * TakePlay or SoundMute, which use the pool and the node without a check. The effects volume
 * starts at 0 and scales each effect, so it must be set before they can be heard.
 */
#include "core/sound/SoundManager.h"

#include "core/GameManager.h"
#include "engine/audio/AudioSource.h"

namespace Lumo {
namespace {

const std::map<FXSound, const char*> FXSoundPath{{FXSound::Btn_Click, "Sound/Common/BT_default_down"},
                                                 {FXSound::Capture, "Sound/Capture_sound"},
                                                 {FXSound::BGM, "Sound/BGM/BGM"},
                                                 {FXSound::Walking_Success, "Sound/NoteSound/walking_success"},
                                                 {FXSound::Walking_Fail, "Sound/NoteSound/walking_fail"},
                                                 {FXSound::Heart_Success, "Sound/NoteSound/heart_success"},
                                                 {FXSound::Heart_Fail, "Sound/NoteSound/heart_fail"},
                                                 {FXSound::Camera_Success, "Sound/NoteSound/camera_success"},
                                                 {FXSound::Camera_Fail, "Sound/NoteSound/camera_fail"},
                                                 {FXSound::InGameBGM, "Sound/BGM/INGAMEBGM"},
                                                 {FXSound::Level_Up, "Sound/Common/levelup_success"}};

}  // namespace

SoundManager& SoundManager::Instance() {
    static SoundManager _instance;
    return _instance;
}

void SoundManager::Initialize() {
    _globalAudioObj = &Node::Create("GlobalAudio", &GameManager::Instance().GetNode());
    _globalAudioSource = &_globalAudioObj->Add<AudioSource>();
    _globalBGMAudioSource = &_globalAudioObj->Add<AudioSource>();
    _globalInstrumentBGMAudioSource = &_globalAudioObj->Add<AudioSource>();
    CreatePool();
}

void SoundManager::CreatePool() {
    _2dAudioList.clear();
    _taken.clear();
    _audio2DPool = std::make_unique<ObjectPool<Ref<AudioSource>>>();
    _audio2DPool->InitializeCreateCount = 7;
    _audio2DPool->ExpandCreateCount = 2;
    _audio2DPool->OnObjectDestroy = [this](const Ref<AudioSource>& source) {
        std::erase(_2dAudioList, source);
        source->Destroy();
    };
    _audio2DPool->OnTake = [](const Ref<AudioSource>& source) {
        source->SetPlayOnStart(false);
        source->SetVolume(1);
    };
    _audio2DPool->OnRelease = [this](const Ref<AudioSource>& source) {
        // Compares by source, so the entry leaves the list whoever released the handle. This comes
        // before the null check, so that an empty source loses its entry too.
        std::erase_if(_taken, [&](const SoundHandle& handle) { return handle->Value() == source; });
        if (!source) return;
        source->Stop();
        source->SetClip(nullptr);
    };
    // Each pooled source is added to the shared node, which is how SoundMute reaches it.
    _audio2DPool->SetOnCreate([this] { return _2dAudioList.emplace_back(&_globalAudioObj->Add<AudioSource>()); });
}

void SoundManager::LoadDefaultSound() {
    for (const auto& entry : FXSoundPath) LoadFxSound(entry.first);
}

void SoundManager::LoadFxSound(FXSound sound) {
    // Ids without a path, such as None and Max, stop here. A load that fails stores nothing, so
    // the next request tries again.
    if (_clips.contains(sound) || !FXSoundPath.contains(sound)) return;
    if (Clip clip = Resources().Load<AudioClip>(FXSoundPath.at(sound))) _clips[sound] = std::move(clip);
}

SoundManager::Clip SoundManager::GetAudioClip(FXSound sound) {
    LoadFxSound(sound);
    return _clips.contains(sound) ? _clips[sound] : nullptr;
}

void SoundManager::ChangeBGMVolume(float masterValue, float value) {
    _bgmVolume = masterValue * value;
    for (AudioSource* source : {_globalBGMAudioSource, _globalInstrumentBGMAudioSource})
        if (source) source->SetVolume(_bgmVolume);
}

void SoundManager::ChangeMasterVolume(float bgmValue, float sfxValue, float value) {
    // The master value comes last in this method but first in the two calls: with 0.8 for music,
    // 0.5 for effects and a master of 0.5, music gets 0.4 and effects 0.25.
    ChangeBGMVolume(value, bgmValue);
    ChangeSFXVolume(value, sfxValue);
}

void SoundManager::Play(const Clip& clip, float volume) {
    if (clip && _globalAudioSource) _globalAudioSource->PlayOnce(clip, volume * _sfxVolume);
}

void SoundManager::PlayPos(const Clip& clip, Vec3 position, float volume) const {
    if (clip) AudioSource::PlayAt(clip, position, volume * _sfxVolume);
}

SoundHandle SoundManager::TakePlay(FXSound entry, float volume, float speed, float delay, bool repeat) {
    return entry == FXSound::None ? nullptr : TakePlay(GetAudioClip(entry), volume, speed, delay, repeat);
}

SoundHandle SoundManager::TakePlay(Clip clip, float volume, float speed, float delay, bool repeat) {
    ReclaimFinished();
    // The list keeps a second reference, so a caller may drop the handle while the sound plays on.
    SoundHandle handle = _taken.emplace_back(_audio2DPool->Take());
    AudioSource& source = *handle->Value();
    source.SetClip(std::move(clip));
    source.SetLoop(repeat);
    source.SetVolume(volume * _sfxVolume);
    source.SetPitch(speed);
    source.PlayAfter(std::max(delay, 0.0f));
    return handle;
}

// Runs at the start of each TakePlay, so that ended sources are back in the pool before one is
// taken. A count of 1 means that only the list still holds the handle; one that a caller keeps is
// left alone, even when its sound has ended.
void SoundManager::ReclaimFinished() {
    // From the end, because a release takes the handle off the list.
    for (size_t i = _taken.size(); i-- > 0;)
        if (_taken[i].use_count() == 1 && !_taken[i]->Value()->IsPlaying()) _taken[i]->Release();
}

void SoundManager::ClearBGMSound() {
    for (AudioSource* source : {_globalBGMAudioSource, _globalInstrumentBGMAudioSource}) {
        if (!source) continue;
        source->SetLoop(false);
        source->Stop();
        source->SetClip(nullptr);
    }
}

void SoundManager::SoundMute(bool mute) {
    for (AudioSource* source : _globalAudioObj->GetAllBelow<AudioSource>()) source->SetMute(mute);
}

}  // namespace Lumo
