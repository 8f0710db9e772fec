#pragma once

#include "core/Singletons.h"
#include "ui/callbacks/EventDelegateList.h"

namespace Engine {
class Image;
class Tween;
}  // namespace Engine

namespace Lumo {

/// The cover of a scene, which clears when it starts and closes before it is left.
class FadeInOut : public SceneSingleton<FadeInOut> {
public:
    static bool IsAnyFading() { return Instance() && Instance()->IsFade(); }

    void FadeIn() { StartRoutine(SetFadeInOut(true)); }
    void FadeOut() { StartRoutine(SetFadeInOut(false)); }
    /// Starts the fade, in place of one that runs, and ends a frame later.
    Routine SetFadeInOut(bool isFadeIn);
    bool IsFade() const { return _isFade; }
    /// Also before a scene's first fade has begun.
    bool IsCovering() const;
    float FadeDurationTime() const { return _fadeDurationTime; }

protected:
    void OnCreated() override;

private:
    void End(bool isFadeIn);

    Ref<Image> _fadeImage;
    float _fadeDurationTime = 2;
    Color _defaultColor = Color::Black();
    EventDelegateList _fadeInStart, _fadeInEnd, _fadeOutStart, _fadeOutEnd;
    bool _isFade = false;
    Ref<Tween> _tween;

    REFLECTED(FadeInOut)
};

}  // namespace Lumo
