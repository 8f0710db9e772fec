/*
 * Opens an OpenAL device and context for the sound card or for a loopback that renders into
 * memory. The constructor makes the context current, so later OpenAL calls act on it. If either
 * step fails the handles stay null, IsOpen is false and Mix returns silence.
 */
#include "platform/desktop/OpenAlSpeaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace Platform {
namespace {

/// On a machine without sound each driver that is tried writes a page of complaints to standard error.
ALCdevice* OpenSoundCardQuietly() {
    // Standard error belongs to the whole process, so what other threads write there meanwhile is
    // lost too. The copy made here is what brings it back.
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    return device;
}

}  // namespace

struct OpenAlSpeaker::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

OpenAlSpeaker::OpenAlSpeaker(Output output) : _handles(std::make_unique<Handles>()) {
    auto& [device, context] = *_handles;
    // Pairs of name and value, ended by zero. Stereo floats are what Mix makes room for.
    constexpr ALCint loopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_STEREO_SOFT,  //
                                         ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,  //
                                         ALC_FREQUENCY,
                                         LoopbackRate,
                                         0};
    if (output == Output::SoundCard) device = OpenSoundCardQuietly();
    if (output == Output::Loopback) device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (device) context = alcCreateContext(device, output == Output::Loopback ? loopbackFormat : nullptr);
    if (context) alcMakeContextCurrent(context);
}

OpenAlSpeaker::~OpenAlSpeaker() {
    const auto& [device, context] = *_handles;
    if (context) {
        // A context must not be current when it is destroyed, and the device can close only after
        // its contexts are gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
}

bool OpenAlSpeaker::IsOpen() const {
    return _handles->context != nullptr;
}

std::vector<float> OpenAlSpeaker::Mix(double seconds) {
    // A part of a frame is dropped. Half a second gives 22050 frames and thus 44100 samples, which
    // start at zero.
    const int frames = static_cast<int>(seconds * LoopbackRate);
    std::vector<float> samples(2 * static_cast<size_t>(frames));
    if (IsOpen()) alcRenderSamplesSOFT(_handles->device, samples.data(), frames);
    return samples;
}

}  // namespace Platform
