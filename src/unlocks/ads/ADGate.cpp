/*
 * Runs an action directly or after an advertisement, with the waiting and the owner's lifetime
 * handled around it. The counting functions raise a counter in ADUtility and compare it with the
 * table, while the rewarded one asks for an advertisement each time. The action is wrapped so that
 * it is skipped once its owner is gone.
 */
#include "unlocks/ads/ADGate.h"

#include "data/tables/ServiceLookups.h"
#include "data/text/LanguageUtility.h"
#include "ui/messages/LoadingBlockUtility.h"
#include "ui/messages/MessageBoxUtility.h"
#include "unlocks/ads/ADUtility.h"

namespace Lumo {
namespace {

using Action = std::function<void()>;

// The owner is checked when the result is called, not when it is made, because the advertisement
// can outlast the scene.
auto WhileAlive(Component& owner, Action action) {
    return [owner = Ref<Component>(&owner), action = std::move(action)] {
        if (owner) action();
    };
}

/// Puts up the loading block, and returns what lifts it.
Action BlockInput(Component& owner) {
    // Shared between the loading block, which keeps asking for it, and the returned function,
    // which may outlive this call.
    const auto isAnswered = std::make_shared<bool>(false);
    LoadingBlockUtility::Loading(&owner.GetNode(), {[isAnswered] { return *isAnswered; }});
    return [isAnswered] { *isAnswered = true; };
}

bool CountsUpToInterstitial(const std::string& key, int& counter) {
    const ADCountCSVData* row = ADCountUtility::GetADCountDataInfo(key);
    ++counter;
    // With a ViewADCount of 3, the first two calls return false and the third true. Without a row,
    // there is no advertisement.
    return row && counter == row->ViewADCount;
}

void ShowInterstitial(int& counter, Action carryOn) {
    // Holds the counter by reference, which stays valid because the callers pass static members. A
    // failed advertisement restarts the count just as a closed one does.
    const auto done = [&counter, carryOn = std::move(carryOn)] {
        counter = 0;
        carryOn();
    };
    ADUtility::ShowInterstitialAD(done, [done](const std::string&) { done(); });
}

void Tell(const std::string& key) {
    MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription(key));
}

}  // namespace

void ADGate::CountDressChange(Component& owner, Action carryOn) {
    int& counter = ADUtility::PlayDressroomChangeDecoCount;
    if (!CountsUpToInterstitial("DRESS_CHANGE", counter)) return carryOn();
    // The lift stays outside WhileAlive, so the block is answered even when the owner is gone.
    ShowInterstitial(counter, [lift = BlockInput(owner), next = WhileAlive(owner, std::move(carryOn))] {
        lift();
        next();
    });
}

void ADGate::CountFanRanking(Component& owner, Action carryOn) {
    int& counter = ADUtility::ShowFanRankingAdCount;
    if (!CountsUpToInterstitial("MAIN_FANRANK", counter)) return carryOn();
    ShowInterstitial(counter, WhileAlive(owner, std::move(carryOn)));
}

void ADGate::AfterReward(Component& owner, Action carryOn) {
    const Action lift = BlockInput(owner);
    ADUtility::ShowRewardAD(
        [lift, next = WhileAlive(owner, std::move(carryOn))](bool isRewarded) {
            lift();
            isRewarded ? next() : Tell("AD_MSG_REWARD_FAIL");
        },
        [lift](const std::string&) {
            lift();
            Tell("AD_LOADFAIL");
        });
}

}  // namespace Lumo
