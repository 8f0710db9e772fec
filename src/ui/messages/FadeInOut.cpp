/*
 * Fades a scene's cover image by tweening its alpha, from 1 to 0 for a fade-in and back for a
 * fade-out, and runs an event list at the start and end of each.
 */
#include "ui/messages/FadeInOut.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/Image.h"

namespace Lumo {

DESCRIBE(FadeInOut, CommonBehaviour) {
    MEMBERS(_fadeImage, _fadeDurationTime, _defaultColor, _fadeInStart, _fadeInEnd, _fadeOutStart, _fadeOutEnd, FadeIn,
            FadeOut);
}

void FadeInOut::OnCreated() {
    SceneSingleton::OnCreated();
    _fadeImage->SetColor(_defaultColor);
}

bool FadeInOut::IsCovering() const {
    return _fadeImage->IsEnabled();
}

Routine FadeInOut::SetFadeInOut(bool isFadeIn) {
    _isFade = true;
    Tweens::Clear(_tween);
    _tween = &Tweens::Float(*this, isFadeIn ? 1 : 0, isFadeIn ? 0 : 1, _fadeDurationTime,
                            [this](float alpha) { _fadeImage->SetAlpha(alpha); });
    _tween->OnStart([this, isFadeIn] {
        _fadeImage->SetEnabled(true);
        (isFadeIn ? _fadeInStart : _fadeOutStart).Execute();
    });
    _tween->OnComplete([this, isFadeIn] { End(isFadeIn); });
    co_await Wait::NextFrame();
}

// After a fade-in the image is disabled before the end list runs, so its listeners already find
// the scene uncovered. After a fade-out it stays enabled and keeps covering.
void FadeInOut::End(bool isFadeIn) {
    if (isFadeIn) _fadeImage->SetEnabled(false);
    (isFadeIn ? _fadeInEnd : _fadeOutEnd).Execute();
    // The list may have started the next fade.
    _isFade = _tween;
}

}  // namespace Lumo
