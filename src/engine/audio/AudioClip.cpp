/*
 * Finds a sound file, trying .ogg before .wav, and keeps its bytes undecoded.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundDecoder.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::Load(AssetSource& source, const std::string& path) {
    for (const char* extension : {".ogg", ".wav"}) {
        if (std::optional<Bytes> file = source.Read(path + extension)) return FromFile(std::move(*file));
    }
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(Bytes file) {
    auto clip = std::make_shared<AudioClip>();
    clip->_file = std::move(file);
    // The decoder only views the bytes, so they must be in the clip first. No length means not
    // playable.
    clip->_seconds = SoundDecoder(clip->_file).Seconds();
    return clip->_seconds > 0 ? clip : nullptr;
}

}  // namespace Engine
