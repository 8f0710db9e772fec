#pragma once

#include <functional>
#include <string>

#include "core/Lumo.h"
#include "engine/scene/Component.h"

namespace Lumo {

/// The game services as a lasting component that buttons can call. It stores nothing.
class SigninSocial : public Component {
public:
    void SignIn() { WhenSignedIn({}); }
    void SignOut();
    bool IsSignedIn() const;

    /// Both sign the player in first if need be.
    void ShowAchievements();
    void ShowLeaderboard();

    /// Both do nothing while nobody is signed in.
    void UnlockAchievement(const std::string& id);
    void IncrementAchievement(const std::string& id, int steps);
    /// Reports nothing: scores go through `SocialToolUtility`.
    void UpdateLeaderboard() {}

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void WhenSignedIn(std::function<void()> then);

    REFLECTED(SigninSocial)
};

}  // namespace Lumo
