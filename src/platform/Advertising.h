#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <string>

#include "platform/Errors.h"

namespace Platform {

enum class AdKind { Banner, Interstitial, Rewarded };

struct AdRequest {
    std::string unit;
    bool childDirected = false;
    std::map<std::string, std::string> extras;
};

/// What became of a request. A full-screen advertisement goes Loaded, (Show), perhaps Rewarded, Closed.
enum class AdEvent { Loaded, Failed, Rewarded, Closed };

/// The advertising service with its mediation networks.
class Advertising {
public:
    /// The text is empty unless the event is Failed.
    using Listener = std::function<void(AdKind, AdEvent, const ErrorText&)>;
    /// Options of the mediation networks (consent, placements), by network and then by name.
    using Mediation = std::map<std::string, std::map<std::string, std::string>>;

    /// For a device without a service of its own, the game draws its house advertisement through these.
    struct House {
        /// Covers the screen, and calls `closed` once with whether the countdown ran to its end.
        std::function<void(AdKind, std::function<void(bool finished)> closed)> showFullScreen;
        /// `position` is in density-independent pixels from the top left; (0, 0) is the top centre.
        std::function<void(bool visible, glm::ivec2 position)> showBanner;
    };

    /// In density-independent pixels.
    static constexpr int BannerWidth = 320;
    static constexpr int BannerHeight = 50;

    virtual ~Advertising() = default;

    virtual void Initialize(const std::string& applicationId, const Mediation& mediation, Listener listener) = 0;
    virtual void Load(AdKind kind, const AdRequest& request) = 0;
    /// Shows the loaded interstitial or rewarded advertisement.
    virtual void Show(AdKind kind) = 0;

    virtual void SetBannerVisible(bool visible) = 0;
    virtual void SetBannerPosition(glm::ivec2 position) = 0;
    virtual void DestroyBanner() = 0;

    House house;
};

}  // namespace Platform
