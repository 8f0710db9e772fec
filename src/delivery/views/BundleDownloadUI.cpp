/*
 * Turns the login's download events into a percentage and a spinning icon. A start sets the
 * running flag, and from then on each progress event writes the figure and decides again whether
 * the group shows, since a gauge may appear or go in between. Completion and error end alike: flag
 * off, group hidden, spin stopped.
 */
#include "delivery/views/BundleDownloadUI.h"

#include "core/CommonUtility.h"
#include "delivery/login/LoginManager.h"
#include "delivery/views/ProgressUI.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/Text.h"

namespace Lumo {

DESCRIBE(BundleDownloadUI, CommonBehaviour) {
    MEMBERS(_uiGroup, _downloadPercentText, _rotateObject, _rotateAniTime, _rotateAxis, _rotateValue);
}

void BundleDownloadUI::OnStarted() {
    LoginManager& login = LoginManager::Instance();
    login.OnDownloadStart.Add(this, [this] { OnDownloadStart(); });
    // The login's own measure of the whole, which the gauge shows too, passed as the one bundle of one on its way.
    login.OnProgress.Add(this, [this](int, int, float, const std::string& file) {
        OnDownloadProgress(0, 1, LoginManager::Instance().DownloadedPart(), file);
    });
    login.OnDownloadCompleted.Add(this, [this] { OnDownloadCompleted(); });
    login.OnDownloadError.Add(this, [this] { OnDownloadError(); });
}

void BundleDownloadUI::OnDownloadStart() {
    _downloadPercentText->SetText("");
    _isDownloading = true;
    // The flag must be set before this, or the group stays hidden until the first progress event.
    ShowUnlessGauged();
    SetRotateAni(true);
}

void BundleDownloadUI::ShowUnlessGauged() {
    _uiGroup->SetActive(_isDownloading && !ProgressUI::IsAnyShown());
}

void BundleDownloadUI::OnDownloadProgress(int currentCount, int maxCount, float downloadRate, const std::string&) {
    // A list without bundles is whole.
    const float rate =
        maxCount > 0 ? (static_cast<float>(currentCount) + downloadRate) / static_cast<float>(maxCount) : 1;
    // Cut, not rounded: with 2 of 4 bundles behind it and the next at a half, (2 + 0.5) / 4 =
    // 0.625 reads 62%.
    const int percent = static_cast<int>(CommonUtility::MinMax(rate, 0.0f, 1.0f) * 100);
    _downloadPercentText->SetText(std::to_string(percent) + "%");
    ShowUnlessGauged();
}

void BundleDownloadUI::OnDownloadCompleted() {
    _isDownloading = false;
    _uiGroup->SetActive(false);
    SetRotateAni(false);
}

void BundleDownloadUI::SetRotateAni(bool isAni) {
    // Ends the spin under way first, so that a second start does not leave two tweens turning the
    // icon.
    Tweens::Clear(_rotateTween);
    if (!isAni) return;
    _rotateTween =
        &Tweens::TurnLocal(*_rotateObject, _rotateAxis, _rotateValue, _rotateAniTime).SetLoop(Tween::Loop::Restart);
}

}  // namespace Lumo
