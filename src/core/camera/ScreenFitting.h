#pragma once

#include "core/Singletons.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Lumo {

/// The strip behind a banner, on screens of nine by sixteen or wider.
class LetterBox : public CommonBehaviour {
public:
    void EnableBannerBG(bool enable);

protected:
    void OnStarted() override;

private:
    Ref<Image> _bannerBGImage, _letterBoxTopImage;
    bool _isBannerBGValid = false;

    REFLECTED(LetterBox)
};

/// Anchors rectangles to the part of the screen that no notch covers.
class SafeAreaFitter : public CommonBehaviour {
public:
    void SetSafeArea();

private:
    std::vector<Ref<WidgetRect>> _fitRects;

    REFLECTED(SafeAreaFitter)
};

/// A frame-time overlay. In this build it removes itself before it shows.
class FPSDisplay : public PersistentSingleton<FPSDisplay> {
protected:
    void OnCreated() override { GetNode().Destroy(); }
    void OnStarted() override { StartRoutine(Show()); }
    void OnFrame() override;

private:
    Routine Show();

    float deltaTime = 0;
    Ref<Text> txt;

    REFLECTED(FPSDisplay)
};

}  // namespace Lumo
