/*
 * Asks the sound bundle for the clip first, takes the sound manager's own when that gives null,
 * and sets clip and looping on the shared source before playing it.
 */
#include "delivery/bundles/TitleMusic.h"

#include "core/sound/SoundManager.h"
#include "delivery/bundles/ResourceLoad.h"
#include "engine/audio/AudioSource.h"

namespace Lumo {

void PlayTitleMusic() {
    SoundManager& sound = SoundManager::Instance();
    const std::string path = std::string(SoundManager::SOUND_BUNDLE_PATH) + SoundManager::BGM_PATH;
    const SoundManager::Clip downloaded = ResourceLoad::Load<AudioClip>(SoundManager::SOUND_BUNDLE_PATH, path, false);
    AudioSource& music = sound.GlobalBGM();
    music.SetClip(downloaded ? downloaded : sound.GetAudioClip(FXSound::BGM));
    music.SetLoop(true);
    music.Play();
}

}  // namespace Lumo
