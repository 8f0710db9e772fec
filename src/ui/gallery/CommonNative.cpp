/*
 * Passes the opening of the settings page to the platform's launcher, and turns each kind of
 * missing system page into a translated message box.
 */
#include "ui/gallery/CommonNative.h"

#include "data/text/LanguageUtility.h"
#include "engine/Console.h"
#include "platform/Device.h"
#include "ui/messages/MessageBoxUtility.h"

namespace Lumo {

void CommonNative::ApplicationDetailPop() {
    Platform::Device::Current().launcher->OpenSettingsPage(
        [](const Platform::ErrorText& error) { Engine::Console::Error("ApplicationDetailPop : " + error); });
}

void CommonNative::TellMissing(Platform::Missing what) {
    using enum Platform::Missing;
    // Whatever is not one of the three kinds tested gets the link message, so a new kind needs its
    // own case here.
    const char* key = what == FileChooser    ? "SYSTEM_MSG_NO_FILE_CHOOSER"
                      : what == ShareSheet   ? "SYSTEM_MSG_NO_SHARE_SHEET"
                      : what == SettingsPage ? "SYSTEM_MSG_NO_SETTINGS_PAGE"
                                             : "SYSTEM_MSG_NO_LINK";
    MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription(key));
}

}  // namespace Lumo
