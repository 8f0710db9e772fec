#pragma once

#include <map>
#include <string>
#include <vector>

namespace Bake {

constexpr int StepsPerBar = 16;

/// The chord that sounds at each step of a section.
class Harmony {
public:
    /// MIDI keys: the bass note, then the voicing.
    using Chord = std::vector<int>;

    /// `bars` is like "Am | Dm G7": the chords of a bar share it equally.
    Harmony(const std::string& bars, const std::map<std::string, Chord>& chords);

    int Steps() const { return int(_steps.size()); }
    const Chord& At(int step) const;
    bool ChangesAt(int step) const;

private:
    std::vector<Chord> _steps;
};

/// What one track plays in one section.
///
/// A melodic phrase is words of the form `what:steps`; without `:steps` the length stays as it was. A `|` must fall on
/// the end of a bar. `!` or `?` before a word makes it louder or softer. `what` is one of
///   - notes such as `C4` (middle C), `F#5` or `Bb3+D4`;
///   - `.`, a rest, or `~`, which holds the previous word on;
///   - a part of the chord that sounds at the word's end: `X` the voicing, `1` to `9` one note of it from below,
///     `R` the bass note, `O` its octave, `V` its fifth (but the bass note where the chord has just changed).
///
/// A drum phrase has one letter for each step: `X` loud, `x` plain, `o` soft, `.` silent.
class Phrase {
public:
    struct Note {
        int step = 0, length = 0, key = 0, velocity = 0;
    };

    static Phrase Melodic(const std::string& text);
    static Phrase Drum(const std::string& text, int key);
    /// The MIDI keys of notes separated by spaces or plus signs.
    static std::vector<int> KeysOf(std::string names);

    int Steps() const;
    /// The phrase over and over for `steps` steps.
    std::vector<Note> Play(const Harmony& harmony, int steps) const;

private:
    struct Word {
        std::string what;
        int length = 0, velocity = 0;
    };

    std::vector<int> KeysAt(const Word& word, const Harmony& harmony, int step) const;

    std::vector<Word> _words;
    int _drumKey = -1;
};

}  // namespace Bake
