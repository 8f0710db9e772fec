/*
 * Ties a player's score to the leaderboard and to a ladder of achievements. UpdateLeaderBord
 * reports a score, and an accepted one goes on to CheckAchievement, which compares it with
 * CompleteAchievementData and may unlock one achievement; LoadAchievement then refreshes that
 * shared list. The services fill the list in a callback, so a check knows only what has been
 * delivered by then. The ids come from two tables built from the device's config.
 */
#include "delivery/login/SocialToolUtility.h"

#include "data/saves/OffLineDataManager.h"
#include "delivery/login/LoginUtility.h"
#include "platform/Device.h"

namespace Lumo {
namespace {

constexpr int CharactersPerAchievement = 10;

Platform::GameServices& Services() {
    return *Platform::Device::Current().gameServices;
}

}  // namespace

// Entry n has the prefix followed by n as its id and needs a score of 10 * n, so n = 3 gives the
// prefix plus "3" and 30. None and Max get no entry, and callers rely on that to stop. The table
// is built on first use, so later config changes do not reach it.
const std::map<AchievementType, SocialToolUtility::AchievementCoundInfo>& SocialToolUtility::AchievementInfo() {
    static const auto table = [] {
        const std::string& prefix = Platform::Device::Current().config.Get("game_services.achievement_prefix");
        std::map<AchievementType, AchievementCoundInfo> achievements;
        for (int n = 1; n < static_cast<int>(AchievementType::Max); ++n) {
            achievements[static_cast<AchievementType>(n)] = {prefix + std::to_string(n),
                                                             static_cast<int64_t>(CharactersPerAchievement) * n};
        }
        return achievements;
    }();
    return table;
}

const std::map<LeaderboardType, std::string>& SocialToolUtility::LeaderboardInfo() {
    static const std::map<LeaderboardType, std::string> table = {
        {LeaderboardType::CreateCharacter, Platform::Device::Current().config.Get("game_services.leaderboard")}};
    return table;
}

void SocialToolUtility::Init() {
    if (LoginUtility::IsLogin()) LoadAchievement();
}

void SocialToolUtility::LoadAchievement() {
    // Clearing first keeps a reload from adding the same ids twice. Until the answer arrives the
    // list is empty, and a check then starts from the first achievement.
    CompleteAchievementData.clear();
    Services().LoadAchievements([](const std::vector<Platform::GameServices::Achievement>& achievements) {
        for (const auto& achievement : achievements) {
            if (achievement.Completed()) CompleteAchievementData.push_back(achievement.id);
        }
    });
}

void SocialToolUtility::ShowAchievementUI() {
    ShowSignedIn([] { Services().ShowAchievements(); });
}

void SocialToolUtility::ShowLeaderboardUI() {
    ShowSignedIn([] { Services().ShowLeaderboards(); });
}

// A signed-in player gets `show` at once and the saves stay untouched. Otherwise the login's
// answer is saved first, even a failed one, which stores the guest flag and GuestId; `show` then
// runs only if the player is signed in.
void SocialToolUtility::ShowSignedIn(std::function<void()> show) {
    if (LoginUtility::IsLogin()) return show();
    LoginUtility::Login([show = std::move(show)](bool isGuest, const std::string& id, const std::string&) {
        OffLineDataManager& saves = OffLineDataManager::Instance();
        saves.UserInfo().IsGuest = isGuest;
        saves.UserInfo().SnId = id;
        saves.SaveUserInfoData();
        if (!LoginUtility::IsLogin()) return;
        LoadAchievement();
        show();
    });
}

void SocialToolUtility::UpdateLeaderBord(LeaderboardType type, int64_t score) {
    const std::optional<std::string> id = GetLeaderboardID(type);
    if (!id) return;
    Services().ReportScore(*id, score, [score](bool accepted) {
        if (accepted) CheckAchievement(score);
    });
}

void SocialToolUtility::CheckAchievement(int64_t score) {
    AchievementType highest = AchievementType::None;
    for (const std::string& id : CompleteAchievementData) highest = std::max(highest, GetAchievementType(id));

    // Moves up at most one step per call. With achievement 2 as the highest and a score of 35, the
    // next is 3, which needs 30, so it is unlocked; a score of 29 would stop here. After the
    // tenth, next is Max, which has no entry.
    const auto next = static_cast<AchievementType>(static_cast<int>(highest) + 1);
    const AchievementCoundInfo* info = GetAchievementCountInfo(next);
    if (!info || info->Count > score) return;
    UnlockAchievement(next, [](bool unlocked) {
        if (unlocked) LoadAchievement();
    });
}

// For a type without an entry nothing is reported and `resultCallback` is not called.
void SocialToolUtility::UnlockAchievement(AchievementType type, std::function<void(bool)> resultCallback) {
    if (const AchievementCoundInfo* info = GetAchievementCountInfo(type)) {
        Services().ReportProgress(info->AchievementID, 100, std::move(resultCallback));
    }
}

void SocialToolUtility::LoadScore(LeaderboardType type, std::function<void(int64_t)> scoreCallback) {
    Services().LoadScores(GetLeaderboardID(type).value_or(""),
                          [scoreCallback = std::move(scoreCallback)](const std::vector<int64_t>& scores) {
                              // The empty check must come first, since max_element would return
                              // the end iterator, which must not be dereferenced.
                              scoreCallback(scores.empty() ? 0 : *std::max_element(scores.begin(), scores.end()));
                          });
}

const SocialToolUtility::AchievementCoundInfo* SocialToolUtility::GetAchievementCountInfo(AchievementType type) {
    const auto found = AchievementInfo().find(type);
    return found == AchievementInfo().end() ? nullptr : &found->second;
}

const SocialToolUtility::AchievementCoundInfo* SocialToolUtility::GetAchievementCountInfo(const std::string& id) {
    return GetAchievementCountInfo(GetAchievementType(id));
}

// An unknown id gives None, the lowest value, so it cannot raise the highest achievement in
// CheckAchievement.
AchievementType SocialToolUtility::GetAchievementType(const std::string& id) {
    for (const auto& [type, info] : AchievementInfo()) {
        if (info.AchievementID == id) return type;
    }
    return AchievementType::None;
}

std::optional<std::string> SocialToolUtility::GetLeaderboardID(LeaderboardType type) {
    const auto found = LeaderboardInfo().find(type);
    if (found == LeaderboardInfo().end()) return std::nullopt;
    return found->second;
}

}  // namespace Lumo
