/*
 * Turns the events of the advertising service into one callback per request. ShowAds fills a
 * Request, starts Poll and then asks the service to load; OnServiceEvent writes the outcome into
 * that Request, and Poll reads it, shows a full-screen advertisement once it has loaded and ends
 * with Finish. A full-screen request moves from None through LoadedDone and Closed to Done, and an
 * Error ends it early. The requests are globals of this file, so they last across scenes.
 */
#include "unlocks/ads/ADUtility.h"

#include "core/CommonUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "platform/Device.h"

namespace Lumo {
namespace {

using Platform::AdEvent;
using Platform::AdKind;
using AdState = ADUtility::AdState;

constexpr int AdultAge = 19;
constexpr float PollSeconds = 0.1f;

/// The request that runs: one for the banner, and one for both full-screen kinds.
struct Request {
    AdState state = AdState::None;
    bool isReward = false;
    std::string errorMsg;
    // ShowAds always fills this in, so Finish calls it without a check. The error callback may be
    // empty.
    std::function<void(bool rewarded)> complete;
    ADUtility::ErrorCallback error;
    RoutineHandle polling;
};

Request banner, fullScreen;
// Belongs to no request: it stays through later banner requests until it is replaced.
std::function<void(bool)> bannerCallback;

Request& RequestOf(AdKind kind) {
    return kind == AdKind::Banner ? banner : fullScreen;
}

const std::string& Setting(const std::string& key) {
    return Platform::Device::Current().config.Get("advertising." + key);
}

/// Only records. The callers' callbacks run from the polling routine.
void OnServiceEvent(AdKind kind, AdEvent event, const std::string& error) {
    Request& request = RequestOf(kind);
    if (event == AdEvent::Rewarded) {
        // Leaves the state alone, so Poll keeps waiting for Closed and passes the reward on then.
        request.isReward = true;
    } else if (event == AdEvent::Closed) {
        if (kind != AdKind::Banner) request.state = AdState::Closed;
    } else {
        const bool loaded = event == AdEvent::Loaded;
        // Applies the visibility that was chosen before the banner was there.
        if (kind == AdKind::Banner && loaded) ADUtility::EnableBanner(ADUtility::IsVisibleBanner);
        // Runs directly from the event, without waiting for the next poll.
        if (kind == AdKind::Banner && bannerCallback) bannerCallback(loaded);
        request.errorMsg = error;
        request.state = loaded ? AdState::LoadedDone : AdState::Error;
    }
}

Platform::Advertising::Mediation MediationOptions() {
    return {{"first", {{"consent", "true"}}},
            {"second",
             {{"consent_status", "accepted"},
              {"consent_message_version", "1.0.0"},
              {"interstitial_placement", Setting("interstitial_placement")},
              {"rewarded_placement", Setting("rewarded_placement")}}},
            {"third",
             {{"consent_required", "true"},
              {"consent_string", "1"},
              {"test_mode", "false"},
              {"pre_popup", "false"},
              {"post_popup", "false"}}}};
}

/// The service, set up. The player's age at that moment counts for the whole run.
class Service {
public:
    static Service& Instance() {
        static Service service;
        return service;
    }

    // Fetched from the device on each use instead of being kept.
    Platform::Advertising* operator->() const { return Platform::Device::Current().advertising.get(); }

    void Load(AdKind kind) const {
        // Indexed by the value of AdKind, so the order here must follow that enum.
        static constexpr const char* units[] = {"banner_unit", "interstitial_unit", "rewarded_unit"};
        Platform::AdRequest request;
        request.unit = Setting(units[static_cast<int>(kind)]);
        request.childDirected = _isUnderAge;
        if (_isUnderAge) request.extras["tag_for_under_age_of_consent"] = "true";
        (*this)->Load(kind, request);
    }

private:
    Service() { (*this)->Initialize(Setting("application_id"), MediationOptions(), OnServiceEvent); }

    // Initialised before the constructor's body runs, so the age is known before the service is
    // set up. An age of 18 gives true, 19 gives false.
    bool _isUnderAge = OffLineDataManager::Instance().UserInfo().UserAge() < AdultAge;
};

/// The request is over before its callback runs, which may therefore start the next one.
void Finish(Request& request) {
    // The routine's own handle moves out as well. A ShowAds call from the callback therefore stops
    // an empty handle and not the routine that it is running in.
    const Request ended = std::exchange(request, Request());
    request.state = AdState::Done;
    if (ended.state != AdState::Error) return ended.complete(ended.isReward);
    if (ended.error) ended.error(ended.errorMsg);
}

Routine Poll(AdKind kind) {
    Request& request = RequestOf(kind);
    // Puts the first check in a later frame, so the completion and error callbacks never run
    // inside ShowAds.
    co_await Wait::NextFrame();
    while (request.state == AdState::None) co_await WaitSecond::Get(PollSeconds);
    // A banner is finished as soon as it has loaded. A full-screen kind is shown first and waits
    // until an event changes the state again; after an error, both go straight to Finish.
    if (kind != AdKind::Banner && request.state == AdState::LoadedDone) {
        Service::Instance()->Show(kind);
        while (request.state == AdState::LoadedDone) co_await WaitSecond::Get(PollSeconds);
    }
    Finish(request);
}

void ShowAds(AdKind kind, std::function<void(bool)> complete, ADUtility::ErrorCallback error) {
    const Service& service = Service::Instance();
    Request& request = RequestOf(kind);
    // The old routine refers to the same Request and would otherwise go on to finish the new one.
    request.polling.Stop();
    request = Request();
    // A missing callback becomes one that does nothing.
    request.complete = complete ? std::move(complete) : [](bool) {};
    request.error = std::move(error);
    request.polling = CommonUtility::StartRoutine(Poll(kind));
    // Comes last, so that an event raised during the call lands in the fresh request and is not
    // wiped by the reset above.
    service.Load(kind);
}

// Fits a callback without a parameter to Request::complete, and accepts an empty one.
std::function<void(bool)> WhateverTheReward(std::function<void()> complete) {
    return [complete = std::move(complete)](bool) {
        if (complete) complete();
    };
}

float ToPixels(int length) {
    // Divides by the length of one pixel: if that is 0.5, a length of 50 becomes 100 pixels.
    return static_cast<float>(length) / CommonUtility::ConvertPixelsToDP(1);
}

}  // namespace

void ADUtility::ShowInterstitialAD(std::function<void()> complete, ErrorCallback error) {
    ShowAds(AdKind::Interstitial, WhateverTheReward(std::move(complete)), std::move(error));
}

void ADUtility::ShowRewardAD(std::function<void(bool)> reward, ErrorCallback error) {
    ShowAds(AdKind::Rewarded, std::move(reward), std::move(error));
}

void ADUtility::ShowBanner(std::function<void()> complete, ErrorCallback error) {
    ShowAds(AdKind::Banner, WhateverTheReward(std::move(complete)), std::move(error));
}

void ADUtility::EnableBanner(bool visible) {
    // Remembered for OnServiceEvent, which applies it again whenever a banner loads.
    IsVisibleBanner = visible;
    Service::Instance()->SetBannerVisible(visible);
}

ADUtility::AdState ADUtility::AdBannerState() {
    // Reads Done after a finished request, whether it loaded or failed. The callback of
    // BannerRequestState tells the two apart.
    return banner.state;
}

void ADUtility::BannerRequestState(std::function<void(bool)> callback) {
    bannerCallback = std::move(callback);
}

void ADUtility::SetBannerPosition(int x, int y) {
    Service::Instance()->SetBannerPosition({x, y});
}

void ADUtility::DestroyBanner() {
    // The banner's request and IsVisibleBanner stay as they are.
    Service::Instance()->DestroyBanner();
}

int ADUtility::BannerWidth() {
    return Platform::Advertising::BannerWidth;
}

int ADUtility::BannerHeight() {
    return Platform::Advertising::BannerHeight;
}

float ADUtility::GetWidthInPixels() {
    return ToPixels(BannerWidth());
}

float ADUtility::GetHeightInPixels() {
    return ToPixels(BannerHeight());
}

}  // namespace Lumo
