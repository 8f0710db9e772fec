/*
 * Tests sound in two ways. The shipped effects and music are opened from the program's folder and
 * measured for loudness, gaps and loop points, so those tests need the built resources. The others
 * bake or parse a small score of their own. Shipped and Cut both give a Recording, so that a whole
 * file and a slice are measured alike.
 */
#include <gmock/gmock.h>
#include <sndfile.h>

#include <cmath>

#include "bake/sound/Recording.h"
#include "bake/sound/Score.h"
#include "bake/sound/SoundStep.h"
#include "platform/Files.h"
#include "tests/bake/BakeFixture.h"

namespace Bake {
namespace {

using SoundTest = BakeFixture;

// One decibel below full scale, about 0.891.
const double Ceiling = std::pow(10, -1.0 / 20);

Recording Shipped(const std::string& path) {
    SF_INFO info = {};
    SNDFILE* file = sf_open((Platform::Files::ProgramFolder() / path).c_str(), SFM_READ, &info);
    if (!file) throw std::runtime_error("cannot open " + path);
    // The length in seconds comes out right for files at Recording::Rate.
    Recording recording(double(info.frames) / Recording::Rate);
    // The count is in single samples, not frames, so it covers both channels.
    sf_read_float(file, recording.samples.data(), sf_count_t(recording.samples.size()));
    sf_close(file);
    return recording;
}

// The slice must lie within the recording, as the copy does not check the end.
Recording Cut(const Recording& recording, double from, double seconds) {
    Recording cut(seconds);
    std::copy_n(&recording.samples[Recording::IndexAt(from)], cut.samples.size(), cut.samples.begin());
    return cut;
}

double SecondsOf(const Recording& recording) {
    // Left and right samples alternate, so two of them make one moment.
    return double(recording.samples.size()) / 2 / Recording::Rate;
}

TEST_F(SoundTest, EffectsStartAtOnceAndEndInSilence) {
    for (const std::string name : {"Common/BT_default_down", "Capture_sound", "Common/levelup_success",
                                   "NoteSound/walking_success", "NoteSound/walking_fail", "NoteSound/heart_success",
                                   "NoteSound/heart_fail", "NoteSound/camera_success", "NoteSound/camera_fail"}) {
        const Recording effect = Shipped("resources/Sound/" + name + ".wav");
        EXPECT_LE(effect.Peak(), Ceiling) << name;
        EXPECT_GT(Cut(effect, 0, 0.04).Peak(), 0.05) << name;
        // Looks at one millisecond that starts two before the end.
        EXPECT_LT(Cut(effect, SecondsOf(effect) - 0.002, 0.001).Peak(), 0.001) << name;
    }
}

TEST_F(SoundTest, MusicLoopsWithoutClickOrGap) {
    for (const std::string path :
         {"resources/Sound/BGM/BGM.ogg", "resources/Sound/BGM/INGAMEBGM.ogg", "bundles/Sound/Sound/BGM/BGM.ogg"}) {
        const Recording music = Shipped(path);
        const auto& samples = music.samples;
        EXPECT_GE(SecondsOf(music), 30) << path;
        EXPECT_LE(music.Peak(), Ceiling) << path;
        // Compares the last sample of each channel with its first, which follows it when the music
        // loops.
        for (const size_t channel : {0, 1})
            EXPECT_NEAR(samples[samples.size() - 2 + channel], samples[channel], 0.015) << path;
        // Each quarter of a second must hold some sound, so a gap shows wherever it falls.
        for (double at = 0; at + 0.25 <= SecondsOf(music); at += 0.25)
            ASSERT_GT(Cut(music, at, 0.25).Peak(), 0.02) << path << at;
    }
}

TEST_F(SoundTest, TheRunwayKicksTwiceASecond) {
    const Recording music = Shipped("resources/Sound/BGM/INGAMEBGM.ogg");
    // The length is a whole number of two-second stretches, four kicks each, so the beat carries
    // on over the loop.
    EXPECT_EQ(music.samples.size() % Recording::IndexAt(2), 0u);
    // Starts at the second kick, since the first has nothing before it to compare with.
    for (double beat = 0.5; beat < SecondsOf(music); beat += 0.5)
        EXPECT_GT(Cut(music, beat, 0.06).Loudness(), Cut(music, beat - 0.06, 0.06).Loudness()) << beat;
}

TEST_F(SoundTest, TheSameScoreGivesTheSameBytes) {
    Source("assets/sound/loop.yaml",
           "{tempo: 240, tracks: {a: {program: 11, reverb: 1}}, sections: {s: {a: C5 E5}}, order: [s]}");
    ASSERT_EQ(BakeWith(PlanSound), "");
    const std::string first = Baked("resources/Sound/loop.ogg");
    // With the old cache the second bake could copy the first result instead of rendering it
    // again.
    _settings.cache = _folder / "empty";
    ASSERT_EQ(BakeWith(PlanSound), "");
    EXPECT_GT(first.size(), 4000u);
    EXPECT_TRUE(first == Baked("resources/Sound/loop.ogg"));
}

Score ScoreOf(const std::string& phrase) {
    return Score::Parse(
        "tempo: 60\ntracks: {a: {}}\nchords: {C: C2 E4 G4, F: F2 A4}\norder: [s]\n"
        "sections:\n  s:\n    chords: C | F\n    a: " +
            phrase,
        "song.yaml");
}

TEST_F(SoundTest, PhrasesRepeatAndFollowTheChords) {
    // Lengths are in sixteenths, and V without one takes 4: 4 + 4 + 6 + 2 = 16 fills a bar, so the
    // phrase plays once for each chord. V starts at 1 with key 43, seven semitones above C2 (36),
    // and at 5 with 48, seven above F2 (41). X gives the chord's upper notes.
    const Score score = ScoreOf("~:4 V X:6 R:2");
    std::vector<std::pair<double, int>> notes;
    for (const Score::Note& note : score.tracks.at(0).notes) notes.emplace_back(note.start, note.key);
    // The last note of the first bar is held into the second, and so takes that bar's chord.
    EXPECT_EQ(notes, (decltype(notes){{1, 43}, {2, 64}, {2, 67}, {3.5, 41}, {5, 48}, {6, 69}, {7.5, 41}}));

    // A bar one sixteenth short, an unknown note and a length of zero.
    for (const std::string phrase : {"C4:15 | D4", "H4", "C4:0"})
        EXPECT_THAT([&] { ScoreOf(phrase); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("song.yaml:8: ")));
}

}  // namespace
}  // namespace Bake
