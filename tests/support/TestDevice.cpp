/*
 * Assembles a device from test options: configuration first, then clock, folder, settings, window,
 * speaker and web, and the recorders last. Time moves only through `Tick`, apart from real waiting
 * while a transfer runs.
 */
#include "tests/support/TestDevice.h"

#include <ctime>
#include <thread>

#include "platform/desktop/CurlWeb.h"
#include "platform/desktop/Heap.h"
#include "platform/desktop/LockedFolder.h"
#include "platform/desktop/OpenAlSpeaker.h"
#include "platform/desktop/SdlWindow.h"

namespace Testing {
namespace {

using namespace Platform;

class BlindWindow : public Window {
public:
    explicit BlindWindow(glm::ivec2 size) : _size(size) {}

    glm::ivec2 Size() const override { return _size; }
    float DotsPerInch() const override { return 320; }
    void Present() override {}
    void SetSleepAllowed(bool) override {}
    void BeginTextInput(Area) override {}
    void EndTextInput() override {}
    // Adds no events, so input comes only from what a test posts, and never asks to quit.
    bool Pump(Input&) override { return true; }

private:
    glm::ivec2 _size;
};

class FillableFolder : public LockedFolder {
public:
    FillableFolder(const std::filesystem::path& path, const Recording& recording)
        : LockedFolder(path), _recording(recording) {}

    // Read on each call, so a test can fill the disk midway; without a value the real figure is
    // used.
    std::uint64_t FreeBytes() const override { return _recording.freeBytes.value_or(LockedFolder::FreeBytes()); }

private:
    const Recording& _recording;
};

Config ReadConfig(const TestDeviceOptions& options) {
    Config config = Config::Defaults();
    // Later layers win: defaults, then the file, then the single settings.
    if (!options.configFile.empty()) config.Overlay(options.configFile);
    for (const auto& [key, value] : options.settings) config.Set(key, value);
    return config;
}

}  // namespace

TestDevice::TestDevice(const TestDeviceOptions& options) : Device(ReadConfig(options)) {
    GiveBackLargeBlocks();
    using Output = OpenAlSpeaker::Output;
    if (!config.Get("language").empty()) language = config.Get("language");
    clock = std::make_unique<SteppedClock>(ParseLocalTime(options.now));
    // The `TemporaryFolder` base is constructed before this body, so its path is ready.
    dataFolder = std::make_unique<FillableFolder>(options.dataDir.empty() ? Path() : options.dataDir, recording);
    settings = std::make_unique<SettingsStore>(dataFolder->Path() / "settings.json");
    if (options.graphics) {
        window = std::make_unique<SdlWindow>(SdlWindow::Options{.size = options.size, .offscreen = true});
    } else {
        window = std::make_unique<BlindWindow>(options.size);
    }
    speaker = std::make_unique<OpenAlSpeaker>(options.sound ? Output::Loopback : Output::None);
    web = std::make_unique<CurlWeb>(*clock, config.Get("ca_file"));
    // Comes last because it uses the clock and the data folder set above.
    InstallRecorders(*this, recording);
}

void TestDevice::Tick(double seconds) {
    // The wait is capped at a frame: `Tick(5)` sleeps about 17 ms but moves the clock 5 s.
    if (web->IsBusy()) std::this_thread::sleep_for(std::chrono::duration<double>(std::min(seconds, 1.0 / 60)));
    Time().Advance(seconds);
}

std::vector<float> TestDevice::Listen(double seconds) {
    // The cast relies on the speaker that the constructor installed.
    return static_cast<OpenAlSpeaker&>(*speaker).Mix(seconds);
}

Clock::Instant ParseLocalTime(const std::string& text) {
    std::tm local{};
    const char* end = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &local);
    // Text left over after the seconds is refused too.
    if (!end || *end) throw ConfigError("expected a time such as 2027-03-01 10:00:00, not '" + text + "'");
    // Lets `mktime` work out whether summer time applies; 0 would put summer times an hour off.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

}  // namespace Testing
