#include "studio/sharing/ShareUtility.h"

#include "core/CommonUtility.h"
#include "data/text/LanguageUtility.h"
#include "platform/Device.h"
#include "ui/capture/CaptureScreenShotUtility.h"
#include "ui/hub/Hub.h"
#include "ui/messages/MessageBoxUtility.h"

namespace Lumo {

namespace {

/// In seconds; the flash has faded by then.
constexpr float ShareDelay = 0.3f;

void ShareTempPicture() {
    ShareUtility::ShareTexture("", LanguageUtility::GetDescription("MAIN_SHARE_CONTENTS"),
                               LanguageUtility::GetDescription("SHARE_TITLE"),
                               CaptureScreenShotUtility::GetTempFilePath().string());
}

}  // namespace

void ShareUtility::ScreenShotCapture() {
    CaptureScreenShotUtility::CaptureScreenShotPicture([](bool success, const std::string& error) {
        if (!success) return MessageBoxUtility::MessageBoxConfirm(error);
        Hub::CountedForReview.Raise(ReviewPopCheckState::ScreenShot);
    });
}

void ShareUtility::ScreenShotCaptureAndShare() {
    const auto share = [](bool success, const std::string& error) {
        if (!success) return MessageBoxUtility::MessageBoxConfirm(error);
        CommonUtility::InvokeDelay(ShareTempPicture, ShareDelay);
    };
    CaptureScreenShotUtility::CaptureScreenShotLocalTemp(share, true, true, false);
}

void ShareUtility::ShareTexture(const std::string& subject, const std::string& bodyText, const std::string& title,
                                const std::string& texruePath) {
    Platform::Device::Current().launcher->Share({subject, bodyText, title, texruePath});
}

}  // namespace Lumo
