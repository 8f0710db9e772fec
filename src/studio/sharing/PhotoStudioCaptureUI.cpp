/*
 * Connects the capture bar's buttons to the sharing code, the platform's link launcher and the
 * studio menu.
 */
#include "studio/sharing/PhotoStudioCaptureUI.h"

#include "delivery/analytics/AnalyticsEventLog.h"
#include "engine/reflect/Describe.h"
#include "platform/Device.h"
#include "studio/page/PhotoStudioMenuScene.h"
#include "studio/sharing/ShareUtility.h"

namespace Lumo {

DESCRIBE(PhotoStudioCaptureUI, PopUp) {
    MEMBERS(OnClickCapture, OnClickShare, OnClickTwitter, OnClickInstagram);
}

// The bar does not hide itself here; it hands over to the studio's own menu toggle, and does
// nothing if the studio scene is gone. The argument makes no difference.
void PhotoStudioCaptureUI::ClosePopUp(bool) {
    if (const auto studio = PhotoStudioMenuScene::Instance()) studio->OnClickToggleMenuEnable();
}

void PhotoStudioCaptureUI::OnClickCapture() {
    AnalyticsEventLog::LogEvent(AnalyticsEvent::photostudio_btn_capture);
    ShareUtility::ScreenShotCapture();
}

// Unlike OnClickCapture, this logs no event of its own.
void PhotoStudioCaptureUI::OnClickShare() {
    ShareUtility::ScreenShotCaptureAndShare();
}

void PhotoStudioCaptureUI::OnClickTwitter() {
    Platform::Device::Current().launcher->OpenLink("https://mobile.twitter.com/search?q=%23CORVANE&src=typd");
}

void PhotoStudioCaptureUI::OnClickInstagram() {
    Platform::Device::Current().launcher->OpenLink("https://www.instagram.com/explore/tags/CORVANE/");
}

}  // namespace Lumo
