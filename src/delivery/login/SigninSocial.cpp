/*
 * Lets scene objects sign in and use achievements and leaderboards. The two Show methods go
 * through WhenSignedIn, which signs in first if needed, while the two that change an achievement
 * check IsSignedIn and otherwise drop the call.
 */
#include "delivery/login/SigninSocial.h"

#include "delivery/login/LoginUtility.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "platform/Device.h"

namespace Lumo {
namespace {

Platform::GameServices& Services() {
    return *Platform::Device::Current().gameServices;
}

}  // namespace

DESCRIBE(SigninSocial, Component) {
    MEMBERS(SignIn, SignOut, ShowAchievements, ShowLeaderboard, UnlockAchievement, IncrementAchievement,
            UpdateLeaderboard);
}

void SigninSocial::OnCreated() {
    // The node must outlast the scene that created it, since later scenes use the same component.
    GetNode().KeepAcrossScenes();
    LoginUtility::Init();
}

void SigninSocial::OnStarted() {
    if (World::Use<Scenes>().ActiveName() == "Intro") SignIn();
}

// Runs `then` at once for a signed-in player, otherwise after a successful sign-in. A failure
// drops it along with the error text, and an empty `then`, as SignIn passes, makes this a plain
// sign-in.
void SigninSocial::WhenSignedIn(std::function<void()> then) {
    const auto proceed = [then = std::move(then)](bool isSignedIn, const Platform::ErrorText&) {
        if (isSignedIn && then) then();
    };
    IsSignedIn() ? proceed(true, {}) : Services().SignIn(proceed);
}

void SigninSocial::SignOut() {
    LoginUtility::Logout();
}

bool SigninSocial::IsSignedIn() const {
    return LoginUtility::IsLogin();
}

void SigninSocial::ShowAchievements() {
    WhenSignedIn([] { Services().ShowAchievements(); });
}

void SigninSocial::ShowLeaderboard() {
    WhenSignedIn([] { Services().ShowLeaderboards(); });
}

void SigninSocial::UnlockAchievement(const std::string& id) {
    if (IsSignedIn()) Services().ReportProgress(id, 100, {});
}

void SigninSocial::IncrementAchievement(const std::string& id, int steps) {
    if (IsSignedIn()) Services().IncrementProgress(id, steps, {});
}

}  // namespace Lumo
