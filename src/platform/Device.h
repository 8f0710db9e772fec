#pragma once

#include <memory>
#include <string>

#include "platform/Advertising.h"
#include "platform/Analytics.h"
#include "platform/Clock.h"
#include "platform/Config.h"
#include "platform/DataFolder.h"
#include "platform/Gallery.h"
#include "platform/GameServices.h"
#include "platform/Input.h"
#include "platform/Launcher.h"
#include "platform/Mailbox.h"
#include "platform/Network.h"
#include "platform/Notifications.h"
#include "platform/PicturePicker.h"
#include "platform/SettingsStore.h"
#include "platform/Speaker.h"
#include "platform/Web.h"
#include "platform/Window.h"

namespace Platform {

/// Everything the game knows of the machine it runs on. There is one at a time; whoever starts the game fills it.
/// Unless a service says otherwise, its answers arrive on the main thread, inside Update().
class Device {
public:
    explicit Device(Config configuration);
    virtual ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    static Device& Current();
    static bool Exists();

    /// Begins a frame: gathers input, moves transfers on, stores changed settings and delivers answers.
    void Update();

    /// Ends the game after this frame.
    void Quit() { _quitting = true; }
    bool IsQuitting() const { return _quitting; }

    const std::string& AppVersion() const { return config.Get("app_version"); }
    /// "Android", "iOS", "OSX", "Windows", "WebGL" or "Other".
    const std::string& PlatformName() const { return config.Get("platform"); }

    Config config;
    /// The system's language as a locale name: "en_US", "ko_KR", "zh_TW", "fr".
    std::string language = "en_US";
    /// Frames a second that the main loop keeps to.
    int frameRate = 60;
    Input input;
    Mailbox mailbox;

    // A service may use those above it.
    std::unique_ptr<Clock> clock;
    std::unique_ptr<DataFolder> dataFolder;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<Window> window;
    std::unique_ptr<Speaker> speaker;
    std::unique_ptr<Web> web;
    std::unique_ptr<Network> network;
    std::unique_ptr<Gallery> gallery;
    std::unique_ptr<PicturePicker> picker;
    std::unique_ptr<Launcher> launcher;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<Advertising> advertising;
    std::unique_ptr<GameServices> gameServices;
    std::unique_ptr<Analytics> analytics;

private:
    bool _quitting = false;
};

}  // namespace Platform
