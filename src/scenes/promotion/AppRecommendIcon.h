#pragma once

#include "core/CommonBehaviour.h"

namespace Engine {
class Image;
class Tween;
}  // namespace Engine

namespace Lumo {

/// The icon of the title and the main page that shows the recommended applications in turn. Hidden until the first.
class AppRecommendIcon : public CommonBehaviour {
public:
    /// Starts at the first row and runs until `Stop`, or until the routine that awaits it is stopped.
    Routine AppRecommendProcess();
    /// The fade ends at once, the loop at its next turn.
    void Stop();
    /// Without such a row, the icon stays as it is.
    void SetAppRecomment(int index);
    /// Opens the store page of the application that is shown.
    void OpenStorePage() const;

protected:
    void OnCreated() override;

private:
    static constexpr float ShowSeconds = 3;
    static constexpr float FadeSeconds = 0.4f;

    /// Starts a fade out and in again, and ends a frame later.
    Routine TweenAlpha();

    Ref<Node> _appRecommendBg;
    Ref<Image> _appIconImage;
    Ref<Tween> appRecommentTween;
    int _appRecommendIndex = 0;
    bool _isLoop = true;

    REFLECTED(AppRecommendIcon)
};

}  // namespace Lumo
