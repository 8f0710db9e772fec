/*
 * Fades a full-white image in before a capture and out after it, in two calls to `CaptureAni` that
 * share the image's alpha and enabled state.
 */
#include "ui/capture/CaptureAlphaAniUI.h"

#include "core/sound/SoundManager.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/Image.h"

namespace Lumo {

DESCRIBE(CaptureAlphaAniUI, CommonBehaviour) {
    MEMBERS(_captureAlphaImage, _caprtureAniTime);
}

void CaptureAlphaAniUI::OnCreated() {
    PersistentSingleton::OnCreated();
    // Only the instance that the singleton kept touches the image.
    if (Instance() == this) _captureAlphaImage->SetEnabled(false);
}

void CaptureAlphaAniUI::CaptureAni(bool isStart, std::function<void()> doneCallback) {
    if (isStart) {
        // Alpha starts at 0, whatever an earlier run left.
        _captureAlphaImage->SetColor({1, 1, 1, 0});
        _captureAlphaImage->SetEnabled(true);
        SoundManagerEntryExtension::Play(FXSound::Capture, 1);
    }
    Tweens::Alpha(_captureAlphaImage->GetNode(), isStart ? 1 : 0, _caprtureAniTime)
        .OnComplete([=, this, doneCallback = std::move(doneCallback)] {
            // After whitening, the image stays enabled until the clearing call.
            if (!isStart) _captureAlphaImage->SetEnabled(false);
            if (doneCallback) doneCallback();
        });
}

}  // namespace Lumo
