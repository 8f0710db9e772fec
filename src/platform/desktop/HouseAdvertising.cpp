/*
 * Plays the part of an advertising network with drawing callbacks held in `house`. Load succeeds
 * when the callback for that kind is set, Show draws, and events reach the listener through the
 * mailbox. The set of loaded kinds links these steps.
 */
#include "platform/desktop/HouseAdvertising.h"

#include "platform/Mailbox.h"

namespace Platform {

void HouseAdvertising::Initialize(const std::string&, const Mediation&, Listener listener) {
    _listener = std::move(listener);
}

void HouseAdvertising::Load(AdKind kind, const AdRequest&) {
    const bool canDraw = kind == AdKind::Banner ? bool(house.showBanner) : bool(house.showFullScreen);
    if (!canDraw) return Report(kind, AdEvent::Failed, "No advertisement is available");
    _loaded.insert(kind);
    Report(kind, AdEvent::Loaded);
}

void HouseAdvertising::Show(AdKind kind) {
    if (kind == AdKind::Banner) return SetBannerVisible(true);
    // Showing uses up the load, so each full-screen advertisement needs a Load of its own. A
    // banner stays loaded.
    if (_loaded.erase(kind) == 0) return Report(kind, AdEvent::Failed, "No advertisement is loaded");
    house.showFullScreen(kind, [this, kind](bool finished) {
        // The reward is reported ahead of the closing, and only for a rewarded advertisement
        // watched to its end.
        if (finished && kind == AdKind::Rewarded) Report(kind, AdEvent::Rewarded);
        Report(kind, AdEvent::Closed);
    });
}

void HouseAdvertising::SetBannerVisible(bool visible) {
    _bannerVisible = visible;
    DrawBanner();
}

void HouseAdvertising::SetBannerPosition(glm::ivec2 position) {
    _bannerPosition = position;
    DrawBanner();
}

void HouseAdvertising::DestroyBanner() {
    // Hiding comes first, because DrawBanner does nothing once the banner is no longer in
    // `_loaded`.
    SetBannerVisible(false);
    _loaded.erase(AdKind::Banner);
}

void HouseAdvertising::Report(AdKind kind, AdEvent event, const ErrorText& error) {
    _mailbox.Answer(_listener, kind, event, error);
}

void HouseAdvertising::DrawBanner() const {
    if (_loaded.contains(AdKind::Banner)) house.showBanner(_bannerVisible, _bannerPosition);
}

}  // namespace Platform
