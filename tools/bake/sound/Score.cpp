/*
 * Reads a score from YAML and lays its sections end to end as notes timed in seconds. The
 * Arranger's constructor reads tempo, chords and tracks, which the sections refer to; Arrange then
 * appends each section in order. All tracks of a section start at `_steps`, which moves on only
 * when the last of them is in place. Faults travel as YAML exceptions that carry a position, until
 * Parse turns them into an error with file and line.
 */
#include "bake/sound/Score.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <random>
#include <stdexcept>

#include "bake/sound/Phrase.h"

namespace Bake {

namespace {

/// The share of its last step that a note sounds, so that repeated notes speak.
constexpr double Articulation = 0.85;
/// How far a player's touch strays from the written velocity.
constexpr int VelocitySpread = 5;

using Fields = std::map<std::string, YAML::Node>;

/// Runs `read`, and blames what it throws on the line of `node`.
template <class Read>
auto At(const YAML::Node& node, Read read) {
    try {
        return read();
    } catch (const YAML::Exception&) {
        // YAML::Exception is itself a std::runtime_error, so it must be caught first. It passes
        // unchanged, since it has a position of its own.
        throw;
    } catch (const std::runtime_error& error) {
        throw YAML::Exception(node.Mark(), error.what());
    }
}

/// Lays the sections of a score end to end.
class Arranger {
public:
    // A beat lasts 60 / tempo seconds and has four steps, hence 15: at tempo 120 a step takes
    // 0.125 seconds.
    explicit Arranger(const YAML::Node& root) : _root(root), _stepSeconds(15 / root["tempo"].as<double>()) {
        for (const auto& chord : root["chords"])
            _chords[chord.first.Scalar()] = At(chord.first, [&] { return Phrase::KeysOf(chord.second.Scalar()); });
        // Tracks must be known before any section is read, as PhraseOf refuses names that are not
        // among them.
        for (const auto& track : root["tracks"]) _tracks[track.first.Scalar()] = TrackOf(track.second);
    }

    Score Arrange() {
        for (const auto& name : _root["order"]) AppendSection(SectionNamed(name));
        Score score;
        // This empties the tracks, so Arrange can run only once for each Arranger.
        for (auto& [name, track] : _tracks) score.tracks.push_back(std::move(track));
        score.loops = !_root["seconds"];
        // Without `seconds` the piece lasts as long as its steps: two bars at tempo 120 make 32 *
        // 0.125 = 4 seconds.
        score.seconds = _root["seconds"].as<double>(_steps * _stepSeconds);
        score.peak = _root["peak"].as<double>(-3);
        score.bundle = _root["bundle"].as<std::string>("");
        if (_steps == 0 || _stepSeconds <= 0) throw YAML::Exception(_root.Mark(), "there is nothing to play");
        return score;
    }

private:
    static Score::Track TrackOf(const YAML::Node& node) {
        const bool isDrum = node["drum"].IsDefined();
        return {.program = node[isDrum ? "kit" : "program"].as<int>(0),
                .isDrum = isDrum,
                .level = node["level"].as<double>(0),
                .pan = node["pan"].as<double>(0),
                .reverb = node["reverb"].as<double>(0),
                .chorus = node["chorus"].as<double>(0)};
    }

    Fields SectionNamed(const YAML::Node& name, int depth = 0) const {
        const YAML::Node section = _root["sections"][name.Scalar()];
        // The limit on depth stops sections that are `like` each other in a circle.
        if (!section || depth > 8) throw YAML::Exception(name.Mark(), name.Scalar() + " is no section");
        Fields fields = section["like"] ? SectionNamed(section["like"], depth + 1) : Fields();
        // The inherited fields come first and the section's own replace them. `reset` points the
        // map's entry at another node, whereas assigning would write through to the node of the
        // inherited section and change it for later uses.
        for (const auto& field : section) fields[field.first.Scalar()].reset(field.second);
        fields.erase("like");
        return fields;
    }

    Phrase PhraseOf(const std::string& track, const YAML::Node& text) const {
        if (!_tracks.contains(track)) throw std::runtime_error(track + " is no track");
        const YAML::Node drum = _root["tracks"][track]["drum"];
        return drum ? Phrase::Drum(text.Scalar(), drum.as<int>()) : Phrase::Melodic(text.Scalar());
    }

    /// A section without chords is played once through.
    void AppendSection(Fields fields) {
        // A missing entry gives an empty node, whose empty text makes a Harmony without steps. It
        // is then erased, because every field left is taken for a track.
        const YAML::Node bars = fields["chords"];
        fields.erase("chords");
        const Harmony harmony = At(bars, [&] { return Harmony(bars.Scalar(), _chords); });
        int longest = harmony.Steps();
        for (const auto& field : fields) {
            At(field.second, [&] {
                const Phrase phrase = PhraseOf(field.first, field.second);
                // Chords set the length for all tracks. Without them each phrase plays once, and
                // the longest decides where the next section starts.
                const int steps = harmony.Steps() > 0 ? harmony.Steps() : phrase.Steps();
                Append(field.first, phrase.Play(harmony, steps));
                longest = std::max(longest, steps);
            });
        }
        _steps += longest;
    }

    void Append(const std::string& track, const std::vector<Phrase::Note>& notes) {
        const int transpose = _root["tracks"][track]["transpose"].as<int>(0);
        for (const Phrase::Note& note : notes) {
            const int step = _steps + note.step;
            // The remainder modulo 11 less 5 gives -5 to 5, so velocities stay between 53 and 111,
            // within MIDI's range.
            const int touch = int(_random() % (2 * VelocitySpread + 1)) - VelocitySpread;
            // Only the last step is shortened: at 0.125 seconds a step, a note of 4 steps from
            // step 8 sounds from 1.0 to 11.85 * 0.125 = 1.48 seconds.
            _tracks[track].notes.push_back({step * _stepSeconds, (step + note.length - 1 + Articulation) * _stepSeconds,
                                            note.key + transpose, note.velocity + touch});
        }
    }

    const YAML::Node _root;
    const double _stepSeconds;
    std::map<std::string, Harmony::Chord> _chords;
    std::map<std::string, Score::Track> _tracks;
    int _steps = 0;
    // Default seeding is fixed by the standard, so the same score gets the same touches on every
    // run.
    std::mt19937 _random;
};

}  // namespace

Score Score::Parse(const std::string& text, const std::string& file) {
    try {
        return Arranger(YAML::Load(text)).Arrange();
    } catch (const YAML::Exception& error) {
        // Marks count lines from 0. `msg` is the bare message, while `what()` would repeat the
        // position.
        throw std::runtime_error(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}

}  // namespace Bake
