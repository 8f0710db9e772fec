#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Lumo {

enum class AchievementType {
    None,
    CreateCharacter_1,
    CreateCharacter_2,
    CreateCharacter_3,
    CreateCharacter_4,
    CreateCharacter_5,
    CreateCharacter_6,
    CreateCharacter_7,
    CreateCharacter_8,
    CreateCharacter_9,
    CreateCharacter_10,
    Max,
};

enum class LeaderboardType { None, CreateCharacter };

/// The ten achievements for creating characters, and the leaderboard that counts them.
class SocialToolUtility {
public:
    struct AchievementCoundInfo {
        std::string AchievementID;
        /// The score that unlocks it.
        int64_t Count = 0;
    };

    /// Loads the completed achievements of a player who is signed in.
    static void Init();
    static void LoadAchievement();
    /// Both sign the player in first if need be.
    static void ShowAchievementUI();
    static void ShowLeaderboardUI();

    /// Reports the score and, once it is accepted, checks it for an achievement.
    static void UpdateLeaderBord(LeaderboardType type, int64_t score);
    /// Unlocks the achievement after the highest completed one, if the score reaches it.
    static void CheckAchievement(int64_t score);
    static void UnlockAchievement(AchievementType type, std::function<void(bool)> resultCallback);
    /// Answers the highest score, or 0.
    static void LoadScore(LeaderboardType type, std::function<void(int64_t)> scoreCallback);

    static const AchievementCoundInfo* GetAchievementCountInfo(AchievementType type);
    static const AchievementCoundInfo* GetAchievementCountInfo(const std::string& id);
    static AchievementType GetAchievementType(const std::string& id);
    static std::optional<std::string> GetLeaderboardID(LeaderboardType type);

    /// The ids of the completed achievements.
    static inline std::vector<std::string> CompleteAchievementData;

private:
    static const std::map<AchievementType, AchievementCoundInfo>& AchievementInfo();
    static const std::map<LeaderboardType, std::string>& LeaderboardInfo();
    static void ShowSignedIn(std::function<void()> show);
};

}  // namespace Lumo
