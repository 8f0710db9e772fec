/*
 * Builds tones as WAV files in memory, plays them through a test device and judges the mix by
 * measuring it. Stage steps the world and listens in turns of 0.02 s, then reduces the samples to
 * a loudness for each side and a frequency. Most expectations are ratios between two such
 * measurements, so they do not depend on the absolute level. The last test feeds damaged files to
 * the decoder.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/scene/World.h"
#include "tests/support/TestDevice.h"

namespace {

using namespace Engine;

constexpr int Rate = 44100;

/// A WAV file of a sine at a quarter of full scale, the same on every channel.
Bytes ToneFile(float hertz, float seconds, int channels = 1) {
    Bytes file;
    const auto text = [&](std::string_view value) { file.insert(file.end(), value.begin(), value.end()); };
    // WAV numbers are little-endian, so the lowest byte goes first.
    const auto number = [&](int value, int size) {
        for (int i = 0; i < size; ++i) file.push_back(static_cast<uint8_t>(value >> 8 * i));
    };
    const int frames = static_cast<int>(std::lround(seconds * Rate));
    const int block = 2 * channels;
    // The header takes 44 bytes, and the RIFF size leaves out its first 8, hence 36 plus the data.
    // A mono tone of 0.01 s has 441 frames, so 882 bytes of data and a size of 918.
    text("RIFF"), number(36 + frames * block, 4), text("WAVEfmt "), number(16, 4), number(1, 2), number(channels, 2);
    number(Rate, 4), number(Rate * block, 4), number(block, 2), number(16, 2), text("data"), number(frames * block, 4);
    for (int i = 0; i < frames * channels; ++i) {
        const int frame = i / channels;  // each frame holds a sample of every channel
        number(static_cast<int>(8192 * std::sin(2 * M_PI * hertz * frame / Rate)), 2);
    }
    return file;
}

std::shared_ptr<AudioClip> Tone(float hertz, float seconds, int channels = 1) {
    return AudioClip::FromFile(ToneFile(hertz, seconds, channels));
}

struct Heard {
    float left = 0;
    float right = 0;
    float hertz = 0;
};

struct Stage {
    explicit Stage(bool sound = true) : device({.graphics = false, .sound = sound}) {}

    /// Steps the world and measures the mix: its loudness on each side and how often it rises through zero.
    Heard Listen(float seconds) {
        std::vector<float> mix;
        for (int frame = 0; frame < std::lround(seconds * 50); ++frame) {
            world.Step(0.02f);
            for (const float sample : device.Listen(0.02)) mix.push_back(sample);
        }
        Heard heard;
        // Left and right samples alternate. It starts at the second pair because each left sample
        // is compared with the one before it, and an empty mix leaves all three at zero.
        for (size_t i = 2; i < mix.size(); i += 2) {
            heard.left += mix[i] * mix[i];
            heard.right += mix[i + 1] * mix[i + 1];
            heard.hertz += mix[i - 2] < 0 && mix[i] >= 0;
        }
        // Dividing the squares by the number of frames and taking the root gives the RMS; the
        // frequency comes from the left side alone.
        return {std::sqrt(heard.left / seconds / Rate), std::sqrt(heard.right / seconds / Rate), heard.hertz / seconds};
    }

    // Members are made in this order, so the device is there before the world and the world before
    // the node.
    Testing::TestDevice device;
    World world;
    AudioSource& source = Node::Create("Audio").Add<AudioSource>();
};

TEST(Audio, ALoopPlaysWithoutAGapAndFollowsItsControls) {
    Stage stage;
    // 0.7 s at 400 Hz is 280 whole waves, so the end joins the start smoothly and a gap would show
    // in the count of 2000 rises over 5 s.
    stage.source.SetClip(Tone(400, 0.7f));
    stage.source.SetLoop(true);
    stage.source.Play();
    const Heard full = stage.Listen(5);
    EXPECT_GT(full.left, 0.08f);
    EXPECT_NEAR(full.hertz, 400, 1);

    stage.source.SetVolume(0.5f);
    stage.source.SetPitch(2);
    const Heard changed = stage.Listen(1);
    EXPECT_NEAR(changed.left / full.left, 0.5f, 0.03f);
    EXPECT_NEAR(changed.hertz, 800, 3);

    stage.source.SetPitch(0);
    EXPECT_LT(stage.Listen(1).left, 0.005f);
    // At pitch 0 the source stands still but counts as playing, and goes on without another Play.
    EXPECT_TRUE(stage.source.IsPlaying());
    stage.source.SetPitch(1);
    EXPECT_NEAR(stage.Listen(1).hertz, 400, 3);
    stage.source.SetMute(true);
    EXPECT_LT(stage.Listen(1).left, 0.01f);
}

TEST(Audio, OneShotsOverlapAndEndWithTheirNode) {
    Stage stage;
    stage.source.PlayOnce(Tone(400, 0.5f));
    const float one = stage.Listen(1).left;
    EXPECT_FALSE(stage.source.IsPlaying());

    stage.source.PlayOnce(Tone(400, 0.5f));
    stage.source.PlayOnce(Tone(400, 0.5f), 0.5f);
    // Equal tones started together are in phase, so their amplitudes add up: 1 + 0.5.
    EXPECT_NEAR(stage.Listen(1).left / one, 1.5f, 0.05f);

    stage.source.PlayOnce(Tone(400, 5));
    // The source reference is dead from here on, so this has to come last.
    stage.source.GetNode().Destroy();
    EXPECT_LT(stage.Listen(1).left, 0.001f);
}

TEST(Audio, APlacedSoundComesFromItsSideAndLeavesNoNode) {
    Stage stage;
    const size_t nodes = stage.world.NodeCount();
    AudioSource::PlayAt(Tone(400, 0.5f, 2), {1, 0, 0}, 1);
    const Heard near = stage.Listen(1);
    EXPECT_GT(near.right, 2 * near.left);

    Node& head = Node::Create("Head");
    head.SetPosition({5, 0, 0});
    head.Add<Ears>();
    AudioSource::PlayAt(Tone(400, 0.5f), {1, 0, 0}, 1);
    // The ears are now 4 to the right of the sound instead of 1 to its left, so it moves to the
    // left side at a quarter of the loudness.
    EXPECT_NEAR(stage.Listen(1).left / near.right, 0.25f, 0.03f);
    EXPECT_EQ(stage.world.NodeCount(), nodes + 1);
}

TEST(Audio, ADelayedClipLastsAsLongWithOrWithoutASpeaker) {
    for (const bool sound : {true, false}) {
        Stage stage(sound);
        stage.source.SetClip(Tone(400, 1));
        // The pitch halves the clip to 0.5 s but must not shorten the delay, so it sounds from 0.5
        // to 1 s. The checks fall at 0.4, 0.9 and 1.1 s.
        stage.source.SetPitch(2);
        stage.source.PlayAfter(0.5f);
        EXPECT_EQ(stage.Listen(0.4f).left, 0);
        EXPECT_EQ(stage.Listen(0.5f).left > 0, sound);
        EXPECT_TRUE(stage.source.IsPlaying());
        stage.Listen(0.2f);
        EXPECT_FALSE(stage.source.IsPlaying());
    }
}

TEST(Audio, ADamagedFileGivesNoClipOrABoundedOne) {
    EXPECT_FALSE(AudioClip::FromFile({}));
    EXPECT_FALSE(AudioClip::FromFile(ToneFile(400, 0)));
    EXPECT_FALSE(AudioClip::FromFile(ToneFile(400, 0.1f, 6)));

    const Bytes whole = ToneFile(400, 0.01f);
    // A fixed seed repeats the same damage in each run. Only the 44 header bytes are hit, and
    // every fourth file is cut short as well.
    std::mt19937 random(1);
    for (int round = 0; round < 1000; ++round) {
        Bytes file = whole;
        for (int i = 0; i < 2; ++i) file[random() % 44] = static_cast<uint8_t>(random());
        if (round % 4 == 0) file.resize(random() % file.size());
        // A read of 1000 frames may give at most two samples for each, whatever channel count the
        // header claims.
        EXPECT_LE(SoundDecoder(file).Read(1000, true).size(), 2000u);
    }
}

}  // namespace
