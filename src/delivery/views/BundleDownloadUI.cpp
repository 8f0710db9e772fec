#include "delivery/views/BundleDownloadUI.h"

#include "core/CommonUtility.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/Text.h"

namespace Lumo {

DESCRIBE(BundleDownloadUI, CommonBehaviour) {
    MEMBERS(_uiGroup, _downloadPercentText, _rotateObject, _rotateAniTime, _rotateAxis, _rotateValue);
}

void BundleDownloadUI::OnDownloadStart() {
    _downloadPercentText->SetText("");
    _uiGroup->SetActive(true);
    SetRotateAni(true);
}

void BundleDownloadUI::OnDownloadProgress(int currentCount, int maxCount, float downloadRate, const std::string&) {
    // A list without bundles is whole.
    const float rate =
        maxCount > 0 ? (static_cast<float>(currentCount) + downloadRate) / static_cast<float>(maxCount) : 1;
    const int percent = static_cast<int>(CommonUtility::MinMax(rate, 0.0f, 1.0f) * 100);
    _downloadPercentText->SetText(std::to_string(percent) + "%");
}

void BundleDownloadUI::OnDownloadCompleted() {
    _uiGroup->SetActive(false);
    SetRotateAni(false);
}

void BundleDownloadUI::SetRotateAni(bool isAni) {
    Tweens::Clear(_rotateTween);
    if (!isAni) return;
    _rotateTween =
        &Tweens::TurnLocal(*_rotateObject, _rotateAxis, _rotateValue, _rotateAniTime).SetLoop(Tween::Loop::Restart);
}

}  // namespace Lumo
