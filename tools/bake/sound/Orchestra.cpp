#include "bake/sound/Orchestra.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "bake/frame/Parallel.h"
#include "bake/sound/Score.h"

namespace Bake {

namespace {

const std::string SoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
/// Long enough for the last notes and their reverberation to die away.
constexpr double TailSeconds = 4;
constexpr double EffectFadeShare = 0.45;

double AmplitudeOf(double decibels) {
    return std::pow(10, decibels / 20);
}

/// A synthesiser set up for one track.
class Player {
public:
    explicit Player(const Score::Track& track) : _track(track), _channel(track.isDrum ? 9 : 0) {
        // FluidSynth's first start fills tables that all synthesisers share.
        static std::mutex starting;
        std::lock_guard lock(starting);
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        _settings.reset(new_fluid_settings());
        Configure(_settings.get());
        _synth.reset(new_fluid_synth(_settings.get()));
        const int font = fluid_synth_sfload(_synth.get(), SoundFont.c_str(), 0);
        if (font == FLUID_FAILED) throw std::runtime_error("cannot load " + SoundFont);
        if (fluid_synth_program_select(_synth.get(), _channel, font, track.isDrum ? 128 : 0, track.program) != FLUID_OK)
            throw std::runtime_error("the sound font has no program " + std::to_string(track.program));
        fluid_synth_set_gen(_synth.get(), _channel, GEN_PAN, float(track.pan * 500));
        fluid_synth_set_gen(_synth.get(), _channel, GEN_REVERBSEND, float(track.reverb * 600));
        fluid_synth_set_gen(_synth.get(), _channel, GEN_CHORUSSEND, float(track.chorus * 600));
    }

    Recording Play(double seconds) {
        Recording recording(seconds);
        size_t done = 0;
        const auto renderUpTo = [&](size_t index) {
            index = std::min(index, recording.samples.size());
            float* out = recording.samples.data() + done;
            if (index > done) fluid_synth_write_float(_synth.get(), int(index - done) / 2, out, 0, 2, out, 1, 2);
            done = index;
        };
        for (const Event& event : Events()) {
            renderUpTo(Recording::IndexAt(event.time));
            fluid_synth_noteon(_synth.get(), _channel, event.key, event.velocity);
        }
        renderUpTo(recording.samples.size());
        return recording;
    }

private:
    /// A velocity of 0 releases the key.
    struct Event {
        double time;
        int key, velocity;
    };

    void Configure(fluid_settings_t* settings) const {
        fluid_settings_setnum(settings, "synth.sample-rate", Recording::Rate);
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings, "synth.lock-memory", 0);
        fluid_settings_setint(settings, "synth.chorus.active", _track.chorus > 0);
        fluid_settings_setint(settings, "synth.reverb.active", _track.reverb > 0);
        fluid_settings_setnum(settings, "synth.reverb.room-size", 0.62);
        fluid_settings_setnum(settings, "synth.reverb.damp", 0.45);
        fluid_settings_setnum(settings, "synth.reverb.width", 0.9);
        fluid_settings_setnum(settings, "synth.reverb.level", 0.7);
    }

    std::vector<Event> Events() const {
        std::vector<Event> events;
        for (const Score::Note& note : _track.notes) {
            events.push_back({note.start, note.key, note.velocity});
            events.push_back({note.end, note.key, 0});
        }
        std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
        return events;
    }

    const Score::Track& _track;
    const int _channel;
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth{nullptr, delete_fluid_synth};
};

}  // namespace

Recording Perform(const Score& score) {
    std::vector<Recording> takes(score.tracks.size(), Recording(0));
    const double seconds = score.seconds + (score.loops ? TailSeconds : 0);
    ParallelFor(takes.size(), [&](size_t i) { takes[i] = Player(score.tracks[i]).Play(seconds); });

    Recording mix(score.seconds);
    for (size_t i = 0; i < takes.size(); i++) {
        const double loudness = takes[i].Loudness();
        if (loudness < 1e-6) throw std::runtime_error("a track makes no sound");
        mix.Mix(takes[i], AmplitudeOf(score.tracks[i].level) / loudness);
    }
    if (!score.loops) mix.FadeOut(score.seconds * EffectFadeShare);
    mix.Amplify(AmplitudeOf(score.peak) / mix.Peak());
    return mix;
}

}  // namespace Bake
