#pragma once

#include <memory>
#include <optional>

#include "engine/Math.h"

namespace Engine {

class AudioClip;
class SoundDecoder;

/// One playing of one clip. Without a speaker it is silent but lasts as long as it would have.
class Voice {
public:
    struct Controls {
        float gain = 1;
        /// At 0 the voice stands still.
        float pitch = 1;
        bool loop = false;
        /// As the listener sees it. Without one the sound is flat and keeps its stereo.
        std::optional<Vec3> position;
    };

    /// Sounds at once, or after `delay` seconds.
    Voice(std::shared_ptr<AudioClip> clip, const Controls& controls, float delay = 0);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Once a frame, with the frame's real length.
    void Advance(float seconds, const Controls& controls);
    bool IsOver() const { return _isOver; }

private:
    void Stream(const Controls& controls);
    void TopUpQueue(bool loop);

    std::shared_ptr<AudioClip> _clip;
    std::unique_ptr<SoundDecoder> _decoder;
    unsigned _source = 0;
    bool _mixDown;
    float _delay;
    float _silentSeconds = 0;
    bool _isOver = false;
};

}  // namespace Engine
