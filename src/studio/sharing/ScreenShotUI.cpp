/*
 * Runs the thumbnail panel's capture pop-up, passing clicks to the sharing code or the link
 * launcher and returning to the panel on closing.
 */
#include "studio/sharing/ScreenShotUI.h"

#include "data/saves/OffLineDataManager.h"
#include "data/text/LanguageUtility.h"
#include "delivery/analytics/AnalyticsEventLog.h"
#include "engine/reflect/Describe.h"
#include "platform/Device.h"
#include "studio/sharing/ShareUtility.h"
#include "studio/thumbnails/ThumbnailUI.h"

namespace Lumo {

DESCRIBE(ScreenShotUI, PopUp) {
    MEMBERS(AppearAction, OnClickScreenShotPicture, OnClickScreenShotAndShare, OnClickTwitter, OnClickInstargram,
            OnClickBG);
}

// The back key's ClosePopUp and a click on the background both end here. If the panel no longer
// exists, the pop-up just closes.
void ScreenShotUI::DisAppearAction() {
    HideAtOnce();
    if (const auto panel = ThumbnailUI::Instance())
        panel->SetThumbnailUI(ThumbnailType::Character, Gender::None, Parts::None);
}

void ScreenShotUI::OnClickScreenShotPicture() {
    AnalyticsEventLog::LogEvent(AnalyticsEvent::photostudio_btn_capture);
    ShareUtility::ScreenShotCapture();
    // This follows the request for a capture and does not depend on its result, so the user data
    // is saved even when the picture fails.
    OffLineDataManager::Instance().SaveUserInfoData();
}

void ScreenShotUI::OnClickScreenShotAndShare() {
    ShareUtility::ScreenShotCaptureAndShare();
}

void ScreenShotUI::OnClickTwitter() {
    // The address comes from the language texts, so it can differ between languages.
    Platform::Device::Current().launcher->OpenLink(LanguageUtility::GetDescription("SHARE_TWITTER_URL"));
}

void ScreenShotUI::OnClickInstargram() {
    Platform::Device::Current().launcher->OpenLink(LanguageUtility::GetDescription("SHARE_INSTARGRAM_URL"));
}

}  // namespace Lumo
