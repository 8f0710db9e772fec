/*
 * Turns the text of a phrase into notes with a start step, a length, a MIDI key and a velocity.
 * Melodic and Drum split the text into words; Play later runs through these, starting over when
 * they run out, and asks KeysAt for the keys of each. Words that name a part of a chord look it up
 * in the Harmony, which holds one chord for each step. Note names are checked only when their word
 * is played, so a misspelt one throws from Play.
 */
#include "bake/sound/Phrase.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace Bake {

namespace {

constexpr int Loud = 106, Plain = 84, Soft = 58;
const std::string Rest = ".", Hold = "~";

std::vector<std::string> WordsOf(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// The letter's place in the string is its semitone, with the black keys as gaps, and the last
// character is the octave: F#5 gives 12 * 6 + 5 + 1 = 78.
int KeyOf(const std::string& name) {
    const size_t semitone = std::string_view("C D EF G A B").find(name[0]);
    // A single character has no octave, so it becomes "?", which the check below refuses.
    const std::string accidental = name.size() < 2 ? "?" : name.substr(1, name.size() - 2);
    const int octave = name.back() - '0';
    if (semitone == std::string::npos || octave < 0 || octave > 8 ||
        (!accidental.empty() && accidental != "#" && accidental != "b"))
        throw std::runtime_error(name + " is no note");
    return 12 * (octave + 1) + int(semitone) + (accidental == "#") - (accidental == "b");
}

}  // namespace

Harmony::Harmony(const std::string& bars, const std::map<std::string, Chord>& chords) {
    std::istringstream stream(bars);
    for (std::string bar; std::getline(stream, bar, '|');) {
        const auto names = WordsOf(bar);
        // Integer division shares out the bar: of three chords the first gets 6 steps and the
        // others 5 each. A blank bar adds no steps.
        for (int step = 0; step < StepsPerBar && !names.empty(); step++) {
            const std::string& name = names[step * names.size() / StepsPerBar];
            // KeysAt divides by the number of voices, so a chord needs a key besides its bass.
            if (!chords.contains(name) || chords.at(name).size() < 2) throw std::runtime_error(name + " is no chord");
            _steps.push_back(chords.at(name));
        }
    }
}

const Harmony::Chord& Harmony::At(int step) const {
    if (_steps.empty()) throw std::runtime_error("the section has no chords");
    // Clamping lets ChangesAt(0) ask for step -1: it gets the first chord, so step 0 never counts
    // as a change.
    return _steps[std::clamp(step, 0, Steps() - 1)];
}

bool Harmony::ChangesAt(int step) const {
    return At(step) != At(step - 1);
}

Phrase Phrase::Melodic(const std::string& text) {
    Phrase phrase;
    int length = 4;
    for (std::string word : WordsOf(text)) {
        if (word == "|") {
            if (phrase.Steps() % StepsPerBar == 0) continue;
            throw std::runtime_error(fmt::format("a bar line after {} steps", phrase.Steps()));
        }
        const int velocity = word[0] == '!' ? Loud : word[0] == '?' ? Soft : Plain;
        if (velocity != Plain) word.erase(0, 1);
        const size_t colon = word.find(':');
        // A length that is no number reads as 0 and is refused below.
        if (colon != std::string::npos) length = std::atoi(word.c_str() + colon + 1);
        if (length < 1 || colon == 0 || word.empty()) throw std::runtime_error(word + " needs a note and a length");
        phrase._words.push_back({word.substr(0, colon), length, velocity});
    }
    return phrase;
}

Phrase Phrase::Drum(const std::string& text, int key) {
    Phrase phrase;
    phrase._drumKey = key;
    for (const char letter : text) {
        if (letter == ' ' || letter == '\n') continue;
        // A bar line in the wrong place falls through to the check below and throws.
        if (letter == '|' && phrase.Steps() % StepsPerBar == 0) continue;
        if (std::string_view("Xxo.").find(letter) == std::string_view::npos)
            throw std::runtime_error(fmt::format("'{}' after {} steps", letter, phrase.Steps()));
        phrase._words.push_back({std::string(1, letter), 1, letter == 'X' ? Loud : letter == 'o' ? Soft : Plain});
    }
    return phrase;
}

std::vector<int> Phrase::KeysOf(std::string names) {
    std::replace(names.begin(), names.end(), '+', ' ');
    std::vector<int> keys;
    for (const std::string& name : WordsOf(names)) keys.push_back(KeyOf(name));
    return keys;
}

int Phrase::Steps() const {
    int steps = 0;
    for (const Word& word : _words) steps += word.length;
    return steps;
}

std::vector<Phrase::Note> Phrase::Play(const Harmony& harmony, int steps) const {
    std::vector<Note> notes;
    size_t next = 0;
    const auto upcoming = [&]() -> const Word& { return _words[next % _words.size()]; };
    for (int step = 0; step < steps && !_words.empty();) {
        Word word = upcoming();
        // Joins the holds that follow into one long note, even across the phrase's end into its
        // next round. The bound on `steps` also ends the loop for a phrase made of holds alone.
        for (next++; upcoming().what == Hold && step + word.length < steps; next++) word.length += upcoming().length;
        word.length = std::min(word.length, steps - step);
        for (const int key : KeysAt(word, harmony, step)) notes.push_back({step, word.length, key, word.velocity});
        step += word.length;
    }
    return notes;
}

std::vector<int> Phrase::KeysAt(const Word& word, const Harmony& harmony, int step) const {
    if (word.what == Rest || word.what == Hold) return {};
    // This must precede the letters below, or a drum's `X` would be taken for a chord's voicing.
    if (_drumKey >= 0) return {_drumKey};
    if (word.what.size() > 1) return KeysOf(word.what);

    // The last step decides, so a note of 8 steps from step 12 already takes the chord of step 19.
    const Harmony::Chord& chord = harmony.At(step + word.length - 1);
    switch (const char letter = word.what[0]) {
        case 'X': return {chord.begin() + 1, chord.end()};
        case 'R': return {chord[0]};
        case 'O': return {chord[0] + 12};
        case 'V': return {chord[0] + (harmony.ChangesAt(step) ? 0 : 7)};
        default: {
            if (letter < '1' || letter > '9') throw std::runtime_error(word.what + " is no note");
            // Digits beyond the voicing go on an octave higher. With three voices, `5` has index
            // 4: the second voice plus 12.
            const int voices = int(chord.size()) - 1, index = letter - '1';
            return {chord[1 + index % voices] + 12 * (index / voices)};
        }
    }
}

}  // namespace Bake
