#pragma once

#include <string>
#include <vector>

namespace Bake {

/// A piece of music or a sound effect, as timed notes for General MIDI instruments. Its YAML form:
///
///     tempo: 120          # beats a minute; a bar has four beats, a beat four steps
///     seconds: 0.6        # an effect fades out by then; without it the piece loops
///     peak: -3            # dBFS
///     bundle: Sound       # a copy goes into this bundle
///     tracks:             # level: dB of the track's loudest moment; pan: -1 to 1; reverb, chorus: 0 to 1
///       lead: {program: 11, level: 0, pan: 0.2, reverb: 0.5, transpose: 12}
///       kick: {drum: 36, kit: 25, level: -3}
///     chords: {Am: A1 A3 C4 E4}               # the bass note, then the voicing
///     sections:
///       verse: {chords: Am | Am, lead: E5:4 .:4 X:8 | ..., kick: x...x...x...x...}
///       last: {like: verse, lead: ...}        # another section with some tracks replaced
///     order: [verse, last]
///
/// Phrase.h tells how the notes of a track are written. A phrase shorter than the chords of its section repeats.
struct Score {
    struct Note {
        double start = 0, end = 0;  ///< Seconds.
        int key = 0, velocity = 0;
    };

    struct Track {
        /// The General MIDI program counted from 0, or the drum kit.
        int program = 0;
        bool isDrum = false;
        double level = 0, pan = 0, reverb = 0, chorus = 0;
        std::vector<Note> notes;
    };

    /// Throws with `file` and the line of a fault.
    static Score Parse(const std::string& text, const std::string& file);

    std::vector<Track> tracks;
    double seconds = 0;
    bool loops = false;
    double peak = 0;
    std::string bundle;
};

}  // namespace Bake
