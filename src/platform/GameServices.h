/*
 * Declares what the game can ask of an account service, leaving the work to a derived class.
 * Requests with an outcome return nothing and take a callback, so the caller goes on from there;
 * IsSignedIn and UserId answer through their return value.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Errors.h"

namespace Platform {

/// The player's account with its achievements and leaderboards. Reports fail while nobody is signed in.
class GameServices {
public:
    struct Achievement {
        std::string id;
        double percent = 0;

        // Reaching 100 is enough and going past it does no harm: 99.9 is still open, 100 and 120
        // are completed.
        bool Completed() const { return percent >= 100; }
    };
    using Confirm = std::function<void(bool accepted)>;

    // Virtual, so that deleting through a pointer to this interface runs the derived destructor.
    virtual ~GameServices() = default;

    virtual void Activate() = 0;
    /// Answers exactly once.
    virtual void SignIn(std::function<void(bool success, ErrorText)> answer) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    virtual std::string UserId() const = 0;

    virtual void ReportProgress(const std::string& achievement, double percent, Confirm confirm) = 0;
    virtual void IncrementProgress(const std::string& achievement, int steps, Confirm confirm) = 0;
    virtual void LoadAchievements(std::function<void(const std::vector<Achievement>&)> answer) = 0;
    virtual void ReportScore(const std::string& leaderboard, std::int64_t score, Confirm confirm) = 0;
    virtual void LoadScores(const std::string& leaderboard,
                            std::function<void(const std::vector<std::int64_t>&)> answer) = 0;

    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
};

}  // namespace Platform
