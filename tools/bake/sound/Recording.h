#pragma once

#include <string>
#include <vector>

namespace Bake {

/// Stereo sound, and what a mixing desk does to it. Levels are amplitudes, with full scale at 1.
struct Recording {
    static constexpr int Rate = 44100;

    /// Left and right in turn.
    std::vector<float> samples;

    /// Silence.
    explicit Recording(double seconds) : samples(IndexAt(seconds)) {}
    /// Where that moment lies in `samples`.
    static size_t IndexAt(double seconds);

    double Peak() const;
    /// The root mean square of the loudest 0.4 seconds.
    double Loudness() const;

    void Amplify(double gain);
    /// What is longer than this recording wraps round to its start, as the tail of a loop must.
    void Mix(const Recording& other, double gain);
    void FadeOut(double seconds);

    std::string EncodeWav() const;
    std::string EncodeOgg() const;
};

}  // namespace Bake
