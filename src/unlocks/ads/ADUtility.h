#pragma once

#include <functional>
#include <string>

namespace Lumo {

/// The one gateway to the advertising service, which it sets up on first use.
/// A full-screen request ends in exactly one of its callbacks; a new request takes the place of one that runs.
/// The callbacks may outlive a scene, so they hold scene objects by `Ref`. Screens go through `ADGate`.
struct ADUtility {
    enum class AdType { NONE, BANNER, INTERSTITIAL, REWARDVIDEO };
    enum class AdState { None, Error, LoadedDone, Closed, Rewarded, Done };
    enum class RewardType { NONE, PART, SLOT };
    using ErrorCallback = std::function<void(const std::string& message)>;

    static void ShowInterstitialAD(std::function<void()> complete, ErrorCallback error);
    /// `reward` hears whether the reward was earned before the advertisement closed.
    static void ShowRewardAD(std::function<void(bool)> reward, ErrorCallback error);

    static void ShowBanner(std::function<void()> complete, ErrorCallback error);
    static void EnableBanner(bool visible);
    static AdState AdBannerState();
    /// `callback` hears whether each banner load worked.
    static void BannerRequestState(std::function<void(bool)> callback);
    static void SetBannerPosition(int x, int y);
    static void DestroyBanner();
    /// Of the standard banner, in density-independent pixels.
    static int BannerWidth();
    static int BannerHeight();
    static int GetWidth() { return BannerWidth(); }
    static int GetHeight() { return BannerHeight(); }
    static float GetWidthInPixels();
    static float GetHeightInPixels();

    /// The visibility that a banner takes once it has loaded.
    static inline bool IsVisibleBanner = false;
    /// Actions since the last interstitial of their kind, in this run.
    static inline int PlayDressroomChangeDecoCount = 0;
    static inline int ShowFanRankingAdCount = 0;
    static inline int PhotoStudioCaptureCount = 0;
};

}  // namespace Lumo
