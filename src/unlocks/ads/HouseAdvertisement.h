#pragma once

#include <functional>

#include "core/Singletons.h"
#include "ui/PopUp.h"

namespace Engine {
class Text;
}

namespace Lumo {

/// The game's own advertisement, for a device without an advertising service. It covers the screen and counts down;
/// the player may close it at any time.
class HouseAdvertisement : public SceneSingleton<HouseAdvertisement, PopUp> {
public:
    using Closed = std::function<void(bool finished)>;

    /// Calls `closed` once, with whether the countdown ran to its end; at once in a scene without an advertisement.
    static void ShowFullScreen(bool isRewarded, Closed closed);
    /// `position` is in density-independent pixels from the top centre, downward.
    static void ShowBanner(bool visible, Vec2 position);

    void OnClickClose();
    void ClosePopUp(bool) override { OnClickClose(); }

protected:
    void OnFrame() override;
    void OnDestroyed() override { Answer(); }

private:
    float Length() const { return _isRewarded ? _rewardedSeconds : _interstitialSeconds; }
    bool IsFinished() const { return _elapsed >= Length(); }
    void ShowCountdown();
    void Answer();

    Ref<WidgetRect> _banner;
    Ref<Text> _statusText;
    Ref<Image> _progress;
    /// Shown when the countdown has ended.
    Ref<Node> _continueButton;
    float _interstitialSeconds = 3;
    float _rewardedSeconds = 6;

    Closed _closed;
    bool _isRewarded = false;
    float _elapsed = 0;

    REFLECTED(HouseAdvertisement)
};

}  // namespace Lumo
