/*
 * Follows the login's download with a text and a fill gauge. A start empties both, shows the group
 * and makes this view the one that `IsAnyShown` asks about; progress fills them, and completion or
 * an error hides the group. `BundleDownloadUI` hides itself while that group is active.
 */
#include "delivery/views/ProgressUI.h"

#include "data/text/LanguageUtility.h"
#include "delivery/login/LoginManager.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"

namespace Lumo {

DESCRIBE(ProgressUI, CommonBehaviour) {
    MEMBERS(_loginProcessUIGroup, _downloadText, _downloadGauge, _leftButton, _rightButton, _descriptionText, _gaugeObj,
            OnClickCancel, OnClickConfim);
}

void ProgressUI::OnCreated() {
    _loginProcessUIGroup->SetActive(false);
}

void ProgressUI::AddListener() {
    LoginManager& login = LoginManager::Instance();
    // Takes this view's handlers off first, so that a second call does not handle each event
    // twice.
    RemoveListener();
    login.OnDownloadStart.Add(this, [this] { OnDownloadStart(); });
    login.OnProgress.Add(this, [this](int current, int max, float, const std::string& file) {
        // Passes over the event's own float for the login's measure of the whole, which
        // `BundleDownloadUI` shows too.
        OnDownloadProgress(current, max, LoginManager::Instance().DownloadedPart(), file);
    });
    login.OnDownloadCompleted.Add(this, [this] { OnDownloadCompleted(); });
    login.OnDownloadError.Add(this, [this] { OnDownloadError(); });
}

void ProgressUI::RemoveListener() {
    LoginManager& login = LoginManager::Instance();
    login.OnDownloadStart.Remove(this);
    login.OnProgress.Remove(this);
    login.OnDownloadCompleted.Remove(this);
    login.OnDownloadError.Remove(this);
}

void ProgressUI::OnDownloadStart() {
    // The latest view to start wins: an earlier one no longer counts for `IsAnyShown`, even while
    // its group is active.
    _shown = this;
    _gaugeObj->SetActive(true);
    _loginProcessUIGroup->SetActive(true);
    _downloadText->SetText("");
    _downloadGauge->SetFill(0);
}

void ProgressUI::OnDownloadProgress(int currentCount, int maxCount, float downloadRate, const std::string&) {
    const int percent = static_cast<int>(downloadRate * 100);
    _downloadText->SetText(
        LanguageUtility::GetDescriptionFormat("INTRO_DOWNLOAD_BUNDLE", currentCount, maxCount, percent));
    _downloadGauge->SetFill(downloadRate);
}

void ProgressUI::OnDownloadCompleted() {
    _loginProcessUIGroup->SetActive(false);
}

void ProgressUI::SetDescriptionText(int index) {
    // The text keys count from 1, so index 0 asks for BUNDLE_DOWNLOAD_GUIDE_1.
    _descriptionText->SetText(LanguageUtility::GetDescription("BUNDLE_DOWNLOAD_GUIDE_" + std::to_string(index + 1)));
}

}  // namespace Lumo
