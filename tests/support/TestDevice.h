#pragma once

#include "platform/Device.h"
#include "tests/support/Recorders.h"
#include "tests/support/SteppedClock.h"
#include "tests/support/TemporaryFolder.h"

namespace Testing {

struct TestDeviceOptions {
    /// An off-screen GL context. Without it the screen has a size and nothing more.
    bool graphics = true;
    /// A speaker whose mix can be read back. Without it the device is silent.
    bool sound = false;
    glm::ivec2 size{720, 1280};
    /// Empty: a temporary folder.
    std::filesystem::path dataDir;
    /// Local time.
    std::string now = "2027-03-01 10:00:00";
    std::filesystem::path configFile;
    /// Laid over the defaults and the file.
    std::map<std::string, std::string> settings;
};

/// A device that needs no display, sound card or player: real files and downloads, a stepped clock, and recorders.
/// Unless `gallery_dir` is set, the gallery is the folder "Gallery" in the data folder.
class TestDevice : private TemporaryFolder, public Platform::Device {
public:
    explicit TestDevice(const TestDeviceOptions& options = {});

    SteppedClock& Time() { return static_cast<SteppedClock&>(*clock); }

    /// Moves the clock on by one frame. While a transfer runs this takes a frame of real time too, so that a
    /// server has as long to answer as it would in the game.
    void Tick(double seconds = 1.0 / 60);

    /// The next `seconds` of sound: left and right samples in turn.
    std::vector<float> Listen(double seconds);

    Recording recording;
};

/// "2027-03-01 10:00:00" in the local time zone. Throws ConfigError for another form.
Platform::Clock::Instant ParseLocalTime(const std::string& text);

}  // namespace Testing
