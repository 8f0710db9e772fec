/*
 * Declares an advertising service that keeps its whole state in memory: the listener, the kinds
 * loaded so far and how the banner should look. Initialize must come before Load, whose outcome
 * goes to that listener.
 */
#pragma once

#include <set>

#include "platform/Advertising.h"

namespace Platform {

class Mailbox;

/// Fills every request with the game's own advertisement, drawn through `house`. Nothing leaves the machine.
class HouseAdvertising : public Advertising {
public:
    explicit HouseAdvertising(Mailbox& mailbox) : _mailbox(mailbox) {}

    void Initialize(const std::string& applicationId, const Mediation& mediation, Listener listener) override;
    void Load(AdKind kind, const AdRequest& request) override;
    void Show(AdKind kind) override;
    void SetBannerVisible(bool visible) override;
    void SetBannerPosition(glm::ivec2 position) override;
    void DestroyBanner() override;

private:
    void Report(AdKind kind, AdEvent event, const ErrorText& error = {});
    void DrawBanner() const;

    Mailbox& _mailbox;
    Listener _listener;
    std::set<AdKind> _loaded;
    // Visibility and position are kept even while no banner is loaded, and both are passed at each
    // drawing.
    bool _bannerVisible = false;
    glm::ivec2 _bannerPosition{0, 0};
};

}  // namespace Platform
