#include "studio/sharing/ShareUtility.h"

#include "avatar/MainSceneAvatarController.h"
#include "core/CommonUtility.h"
#include "data/text/LanguageUtility.h"
#include "engine/Console.h"
#include "platform/Device.h"
#include "ui/capture/CaptureScreenShotUtility.h"
#include "ui/hub/Hub.h"
#include "ui/messages/MessageBoxUtility.h"

namespace Lumo {

namespace {

/// In seconds; the flash has faded by then.
constexpr float ShareDelay = 0.3f;

/// A capture that failed is told to the player in her or his language; what failed, often a path and the system's
/// own words, goes to the log.
void ReportFailure(const std::string& error) {
    Console::Warning("The photo was not saved: " + error);
    MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("STUDIO_PHOTO_NOT_SAVED"));
}

/// The callback for a capture that is about to start. The doll does not blink until it has reported.
CaptureScreenShotUtility::Callback AfterCapture(std::function<void()> succeeded) {
    const auto avatars = MainSceneAvatarController::Instance();
    const Ref<AvatarController> rig = avatars ? avatars->Avatar() : nullptr;
    if (rig) rig->HoldEyesOpen(true);
    return [rig, succeeded = std::move(succeeded)](bool success, const std::string& error) {
        if (rig) rig->HoldEyesOpen(false);
        success ? succeeded() : ReportFailure(error);
    };
}

void ShareTempPicture() {
    ShareUtility::ShareTexture("", LanguageUtility::GetDescription("MAIN_SHARE_CONTENTS"),
                               LanguageUtility::GetDescription("SHARE_TITLE"),
                               CaptureScreenShotUtility::GetTempFilePath().string());
}

}  // namespace

void ShareUtility::ScreenShotCapture() {
    CaptureScreenShotUtility::CaptureScreenShotPicture(
        AfterCapture([] { Hub::CountedForReview.Raise(ReviewPopCheckState::ScreenShot); }));
}

void ShareUtility::ScreenShotCaptureAndShare() {
    CaptureScreenShotUtility::CaptureScreenShotLocalTemp(
        AfterCapture([] { CommonUtility::InvokeDelay(ShareTempPicture, ShareDelay); }), true, true, false);
}

void ShareUtility::ShareTexture(const std::string& subject, const std::string& bodyText, const std::string& title,
                                const std::string& texruePath) {
    Platform::Device::Current().launcher->Share({subject, bodyText, title, texruePath});
}

}  // namespace Lumo
