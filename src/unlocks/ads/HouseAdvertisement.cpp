/*
 * Shows a countdown over the screen and reports through a stored callback whether it ran to its
 * end. ShowFullScreen stores the callback and resets the time, OnFrame advances it, and closing or
 * destroying the view goes through Answer. The banner is only placed and switched on or off.
 */
#include "unlocks/ads/HouseAdvertisement.h"

#include "data/text/LanguageUtility.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/input/Pointers.h"
#include "ui/messages/LoadingBlockUtility.h"
#include "unlocks/ads/ADUtility.h"

namespace Lumo {

DESCRIBE(HouseAdvertisement, PopUp) {
    MEMBERS(_banner, _statusText, _progress, _continueButton, _interstitialSeconds, _rewardedSeconds, OnClickClose);
}

void HouseAdvertisement::ShowFullScreen(bool isRewarded, Closed closed) {
    HouseAdvertisement* view = Instance();
    if (!view) return closed(false);
    // An earlier callback is answered first, while _elapsed and _isRewarded still describe its own
    // advertisement.
    view->Answer();
    view->_closed = std::move(closed);
    view->_isRewarded = isRewarded;
    view->_elapsed = 0;
    view->ShowAtOnce();
    view->ShowCountdown();
}

void HouseAdvertisement::ShowBanner(bool visible, Vec2 position) {
    if (!Instance()) return;
    WidgetRect& banner = *Instance()->_banner;
    // Scene units per density-independent pixel. A banner 640 wide against a BannerWidth of 320
    // gives 2, so the position (10, 5) becomes (20, -10).
    const float unit = banner.Size().x / static_cast<float>(ADUtility::BannerWidth());
    banner.SetAnchoredPosition(Vec2(position.x, -position.y) * unit);
    banner.GetNode().SetActive(visible);
}

void HouseAdvertisement::OnClickClose() {
    // Hidden before the callback runs, because that may open the next advertisement, which must
    // stay visible.
    HideAtOnce();
    Answer();
}

void HouseAdvertisement::OnFrame() {
    if (!IsOpen()) return;
    // The scene ignores the back key while the loading block waits for this advertisement.
    if (LoadingBlockUtility::IsLoading() && Pointers::BackPressed()) return OnClickClose();
    if (IsFinished()) return;
    _elapsed += Time::RealDelta();
    ShowCountdown();
}

void HouseAdvertisement::ShowCountdown() {
    const char* counting = _isRewarded ? "AD_HOUSE_REWARD_COUNTDOWN" : "AD_HOUSE_COUNTDOWN";
    const char* finished = _isRewarded ? "AD_HOUSE_REWARD_EARNED" : "AD_HOUSE_ENDED";
    // Rounds up: with 2.6 seconds left it shows 3, and it reaches 0 only at the end.
    const int secondsLeft = static_cast<int>(std::ceil(Length() - _elapsed));
    _statusText->SetText(LanguageUtility::GetDescriptionFormat(IsFinished() ? finished : counting, secondsLeft));
    _progress->SetFill(_elapsed / Length());
    _continueButton->SetActive(IsFinished());
}

void HouseAdvertisement::Answer() {
    // Emptied before the call, so a later close or destruction finds nothing left to answer.
    if (const Closed closed = std::exchange(_closed, nullptr)) closed(IsFinished());
}

}  // namespace Lumo
