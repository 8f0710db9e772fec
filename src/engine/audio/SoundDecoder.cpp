/*
 * Lets libsndfile decode a sound that lies in memory, through callbacks that treat a byte span and
 * a position as a file. Whatever can't be opened or falls outside the playable limits has zero
 * seconds and yields no samples. Reading goes on where the last call stopped.
 */
#include "engine/audio/SoundDecoder.h"

#include <sndfile.h>

#include <algorithm>

namespace Engine {

struct SoundDecoder::Stream {
    static Stream& Of(void* user) { return *static_cast<Stream*>(user); }
    static sf_count_t Length(void* user) { return static_cast<sf_count_t>(Of(user).file.size()); }
    static sf_count_t Tell(void* user) { return Of(user).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* user) {
        const sf_count_t length = Length(user);
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(user) : length;
        // The target stays within the file: at position 30 of 100, an offset of -50 is cut to -30
        // and leads to 0.
        return Of(user).position = origin + std::clamp(offset, -origin, length - origin);
    }

    static sf_count_t Copy(void* to, sf_count_t count, void* user) {
        count = std::clamp<sf_count_t>(count, 0, Length(user) - Tell(user));
        std::copy_n(Of(user).file.begin() + Tell(user), count, static_cast<uint8_t*>(to));
        Of(user).position += count;
        return count;
    }

    bool IsPlayable() const {
        // The lowest rate also keeps the division in Seconds away from zero.
        return sound && info.channels <= 2 && info.samplerate >= 1000 && info.samplerate <= 192000 &&
               info.frames < SF_COUNT_MAX;
    }

    std::span<const uint8_t> file;
    sf_count_t position = 0;
    SF_INFO info{};
    SNDFILE* sound = nullptr;
};

SoundDecoder::SoundDecoder(std::span<const uint8_t> file) : _stream(new Stream{file}) {
    SF_VIRTUAL_IO access{Stream::Length, Stream::Seek, Stream::Copy, nullptr, Stream::Tell};
    // The library keeps the stream's address for its later callbacks, so the stream must stay in
    // place until the sound is closed.
    _stream->sound = sf_open_virtual(&access, SFM_READ, &_stream->info, _stream.get());
}

SoundDecoder::~SoundDecoder() {
    if (_stream->sound) sf_close(_stream->sound);
}

int SoundDecoder::Channels() const {
    return _stream->info.channels;
}

int SoundDecoder::Rate() const {
    return _stream->info.samplerate;
}

float SoundDecoder::Seconds() const {
    return _stream->IsPlayable() ? static_cast<float>(_stream->info.frames) / static_cast<float>(Rate()) : 0;
}

std::vector<float> SoundDecoder::Read(int frames, bool loop) {
    if (!_stream->IsPlayable()) return {};
    std::vector<float> samples(static_cast<size_t>(frames) * Channels());
    sf_count_t filled = sf_readf_float(_stream->sound, samples.data(), frames);
    // A clip of 300 frames fills a request for 1000 in steps of 300, 600, 900 and 1000, and the
    // next call goes on at frame 100.
    while (loop && filled < frames && sf_seek(_stream->sound, 0, SEEK_SET) == 0) {
        const sf_count_t more = sf_readf_float(_stream->sound, &samples[filled * Channels()], frames - filled);
        // Without this, a file that yields nothing after the rewind would loop forever.
        if (more <= 0) break;
        filled += more;
    }
    // Cut to what was read, so an empty result tells the caller that the sound has ended.
    samples.resize(filled * Channels());
    return samples;
}

}  // namespace Engine
