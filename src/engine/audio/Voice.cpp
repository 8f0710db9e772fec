/*
 * Plays a clip by streaming short decoded pieces into the queue of an OpenAL source. Each Advance
 * counts down the delay, then sets the controls, frees played pieces, adds new ones and restarts a
 * source that has stopped. Without a source, only the time is counted, so that the voice still
 * ends.
 */
#include "engine/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundDecoder.h"
#include "platform/Device.h"

namespace Engine {
namespace {

// The queue bridges a frame that stalls for up to two seconds, and fills over the first few frames.
constexpr int PiecesPerSecond = 4;
constexpr int PiecesQueued = 8;
constexpr int PiecesPerFrame = 2;

bool HasSpeaker() {
    return Platform::Device::Exists() && Platform::Device::Current().speaker->IsOpen();
}

int Property(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

void DropPlayedPieces(ALuint source) {
    // A buffer can be deleted only after it has left the queue.
    for (int played = Property(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        alDeleteBuffers(1, &buffer);
    }
}

void MixDown(std::vector<float>& stereo) {
    // Works in place, since the write index never passes the read index: {0.2, 0.4, 0.6, 0.8}
    // becomes {0.3, 0.7}.
    for (size_t i = 0; i < stereo.size() / 2; ++i) stereo[i] = (stereo[2 * i] + stereo[2 * i + 1]) / 2;
    stereo.resize(stereo.size() / 2);
}

}  // namespace

Voice::Voice(std::shared_ptr<AudioClip> clip, const Controls& controls, float delay)
    : _clip(std::move(clip)), _mixDown(controls.position.has_value()), _delay(delay) {
    if (HasSpeaker()) alGenSources(1, &_source);
    // The decoder views the clip's bytes, which the shared pointer in `_clip` keeps alive.
    if (_source) _decoder = std::make_unique<SoundDecoder>(_clip->File());
    Advance(0, controls);
}

Voice::~Voice() {
    if (!_source) return;
    // Stopping marks all queued pieces as played, so the next call frees every one.
    alSourceStop(_source);
    DropPlayedPieces(_source);
    alDeleteSources(1, &_source);
}

void Voice::Advance(float seconds, const Controls& controls) {
    _delay -= seconds;
    if (_isOver || _delay > 0) return;
    if (_source) return Stream(controls);

    // At pitch 2 a clip of 3 seconds is over after 1.5.
    _silentSeconds += seconds * std::max(controls.pitch, 0.0f);
    if (controls.loop) _silentSeconds = std::fmod(_silentSeconds, _clip->Seconds());
    _isOver = _silentSeconds >= _clip->Seconds();
}

void Voice::Stream(const Controls& controls) {
    const Vec3 position = controls.position.value_or(Vec3(0));
    // OpenAL's listener looks along negative z, hence the turned sign.
    alSource3f(_source, AL_POSITION, position.x, position.y, -position.z);
    alSourcef(_source, AL_GAIN, std::clamp(controls.gain, 0.0f, 1.0f));
    // The queue is kept, and the next call with a positive pitch plays on from there.
    if (controls.pitch <= 0) return alSourcePause(_source);
    alSourcef(_source, AL_PITCH, controls.pitch);

    // Read before the queue is tidied: a source that ran dry in between would start over on played pieces.
    const bool isPlaying = Property(_source, AL_SOURCE_STATE) == AL_PLAYING;
    DropPlayedPieces(_source);
    TopUpQueue(controls.loop);
    // Counted after the top-up: an empty queue now means that the decoder has nothing left either.
    _isOver = Property(_source, AL_BUFFERS_QUEUED) == 0;
    if (!isPlaying && !_isOver) alSourcePlay(_source);
}

void Voice::TopUpQueue(bool loop) {
    for (int i = 0; i < PiecesPerFrame && Property(_source, AL_BUFFERS_QUEUED) < PiecesQueued; ++i) {
        // At 44100 Hz a piece has 11025 frames.
        std::vector<float> samples = _decoder->Read(_decoder->Rate() / PiecesPerSecond, loop);
        if (samples.empty()) return;
        // Only a mono sound can be placed.
        const bool isStereo = _decoder->Channels() == 2;
        if (isStereo && _mixDown) MixDown(samples);

        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        // OpenAL copies the samples, so the vector may go after this. Buffers in one queue must
        // share a format, which is why `_mixDown` is fixed when the voice is made.
        alBufferData(buffer, isStereo && !_mixDown ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(float)), _decoder->Rate());
        alSourceQueueBuffers(_source, 1, &buffer);
    }
}

}  // namespace Engine
