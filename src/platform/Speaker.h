#pragma once

namespace Platform {

/// The sound output. While it is open, its OpenAL context is the current one.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// False on a device without sound, where the game runs silent.
    virtual bool IsOpen() const = 0;
};

}  // namespace Platform
