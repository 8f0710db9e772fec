#pragma once

#include <memory>
#include <vector>

#include "platform/Speaker.h"

namespace Platform {

/// The default sound card, a mix that is read back in place of being played, or silence.
class OpenAlSpeaker : public Speaker {
public:
    enum class Output { None, SoundCard, Loopback };

    static constexpr int LoopbackRate = 44100;

    explicit OpenAlSpeaker(Output output);
    ~OpenAlSpeaker() override;

    bool IsOpen() const override;

    /// The next `seconds` of the loopback's mix: left and right samples in turn.
    std::vector<float> Mix(double seconds);

private:
    struct Handles;

    std::unique_ptr<Handles> _handles;
};

}  // namespace Platform
