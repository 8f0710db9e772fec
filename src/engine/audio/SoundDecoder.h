#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

/// Reads a sound file in memory, piece by piece. A damaged file has no length and gives no samples.
class SoundDecoder {
public:
    /// `file` must outlive the decoder.
    explicit SoundDecoder(std::span<const uint8_t> file);
    ~SoundDecoder();

    int Channels() const;
    int Rate() const;
    float Seconds() const;

    /// Up to `frames` frames, with the channels' samples in turn. With `loop` the start follows the end.
    std::vector<float> Read(int frames, bool loop);

private:
    struct Stream;
    std::unique_ptr<Stream> _stream;
};

}  // namespace Engine
