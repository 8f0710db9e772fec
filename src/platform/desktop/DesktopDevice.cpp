/*
 * Builds the desktop's services in the constructor and works out the folders and the language they
 * start from. The order matters: the clock and the data folder come early because later services
 * are given the clock or paths inside that folder. Services that answer by callback share the
 * device's mailbox, and one Portal serves the picker, the launcher and the notifications.
 */
#include "platform/desktop/DesktopDevice.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/desktop/CurlWeb.h"
#include "platform/desktop/FileAnalytics.h"
#include "platform/desktop/FolderGallery.h"
#include "platform/desktop/Heap.h"
#include "platform/desktop/HouseAdvertising.h"
#include "platform/desktop/LocalGameServices.h"
#include "platform/desktop/LockedFolder.h"
#include "platform/desktop/OpenAlSpeaker.h"
#include "platform/desktop/Portal.h"
#include "platform/desktop/RoutedNetwork.h"
#include "platform/desktop/SdlWindow.h"
#include "platform/desktop/StoredNotifications.h"
#include "platform/desktop/SystemClock.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads as empty, since a string cannot be built from null.
    return value ? value : "";
}

fs::path HomeFolder() {
    // HOME wins over the user database, and the current folder is the last resort.
    if (const std::string home = Variable("HOME"); !home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

fs::path DefaultDataFolder(std::string name) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A relative XDG_DATA_HOME counts as unset. With a home of /home/a and the name "Game", the
    // result is then /home/a/.local/share/game.
    const fs::path dataHome = Variable("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : HomeFolder() / ".local/share") / name;
}

std::string SystemLanguage(const Config& config) {
    // The first usable entry decides, so the configured language goes before the environment.
    for (const std::string& locale :
         {config.Get("language"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")}) {
        // Cuts off encoding and variant: "de_DE.UTF-8" becomes "de_DE". Without either mark the
        // whole name stays.
        std::string name = locale.substr(0, locale.find_first_of(".@"));
        // Ends the search instead of skipping the entry, so LC_ALL=C gives en_US even when LANG
        // names another language.
        if (name == "C" || name == "POSIX") break;
        if (!name.empty()) return name;
    }
    return "en_US";
}

}  // namespace

DesktopDevice::DesktopDevice(Config configuration, const Options& options) : Device(std::move(configuration)) {
    GiveBackLargeBlocks();
    language = SystemLanguage(config);
    clock = std::make_unique<SystemClock>();
    // The options may name a folder; otherwise one is derived from the game's name.
    dataFolder = std::make_unique<LockedFolder>(options.dataFolder.empty() ? DefaultDataFolder(options.name)
                                                                           : options.dataFolder);
    const fs::path& data = dataFolder->Path();
    settings = std::make_unique<SettingsStore>(data / "settings.json");
    window = std::make_unique<SdlWindow>(SdlWindow::Options{.title = options.name, .size = options.size});
    speaker = std::make_unique<OpenAlSpeaker>(OpenAlSpeaker::Output::SoundCard);
    web = std::make_unique<CurlWeb>(*clock, config.Get("ca_file"));
    network = std::make_unique<RoutedNetwork>(*clock, config.ContentRoot());
    advertising = std::make_unique<HouseAdvertising>(mailbox);
    analytics = std::make_unique<FileAnalytics>(*clock, data / "analytics.jsonl");

    const fs::path galleryRoot = config.Get("gallery_dir").empty() ? HomeFolder() : fs::path(config.Get("gallery_dir"));
    gallery = std::make_unique<FolderGallery>(mailbox, galleryRoot);

    // Shared ownership keeps the portal alive for as long as one of its users, including the bound
    // Notify, still holds it.
    const auto portal = std::make_shared<Portal>(mailbox);
    picker = std::make_unique<PortalPicker>(portal);
    auto portalLauncher = std::make_unique<PortalLauncher>(portal, galleryRoot);
    // Taken before the move, as OpenFile is called on the derived type. The pointer is good only
    // while this launcher exists, so the game services must not use it after the launcher is
    // replaced or destroyed.
    PortalLauncher* opener = portalLauncher.get();
    launcher = std::move(portalLauncher);
    notifications = std::make_unique<StoredNotifications>(*clock, data / "notifications.json",
                                                          std::bind_front(&Portal::Notify, portal));
    gameServices = std::make_unique<LocalGameServices>(mailbox, data / "GameServices",
                                                       [opener](const fs::path& file) { opener->OpenFile(file); });
}

}  // namespace Platform
