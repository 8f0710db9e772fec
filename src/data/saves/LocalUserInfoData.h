#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/time/DateTime.h"
#include "data/Enumerations.h"
#include "data/saves/StoredPicture.h"
#include "engine/reflect/Object.h"

namespace Lumo {

/// Everything about the player that is no outfit, setup, unlock or background. Its 64-bit times are packed dates.
/// Only the operations that say so save the record.
struct LocalUserInfoData {
    /// One line of a fan ranking.
    struct FanCountData {
        bool isMe = false;
        /// The rival's row in the FanRank table; 0 for the player.
        int tableIndex = 0;
        std::string nickName;
        int fanCount = 0;
        int ranking = 0;

        REFLECTED_RECORD(FanCountData)
    };

    /// The time until which a show rests.
    struct ContentsCoolTime {
        int ContentsIndex = 0;
        int64_t CoolTimeEnd = 0;

        REFLECTED_RECORD(ContentsCoolTime)
    };

    /// The actions counted toward the review prompt.
    struct ReviewCheckValue {
        void Clear() { *this = {}; }

        int ChangeCodiCount = 0;
        int ScreenShotCount = 0;
        int CharacterSaveCount = 0;

        REFLECTED_RECORD(ReviewCheckValue)
    };

    /// What the record needs of the features above it. The application fills these; each may be empty.
    struct Slots {
        /// The gender that is being played. Female while this is empty.
        std::function<Gender()> CurrentGender;
        /// The fans that the last show added.
        std::function<int()> LastShowFanCount;
        /// Cancels all notifications, schedules the table's anew, and adds one with this message after the delay.
        std::function<void(TimeSpan delay, const std::string& message)> RescheduleNotifications;
    };
    static inline Slots Game;

    /// Names and introduction start as the texts of the current language.
    LocalUserInfoData();

    /// Of the gender that is being played. The setter saves.
    const std::string& NickName() const;
    void SetNickName(const std::string& name);
    const std::string& Introduce() const { return _introduce; }
    void SetIntroduce(const std::string& text) { _introduce = text; }
    int UserAge() const { return _userAge; }
    void SetUserAge(int age) { _userAge = age; }
    ABTestType TestType() const { return _testType; }
    void SetTestType(ABTestType type) { _testType = type; }
    UIABTestType UITestType() const { return _uiTestType; }
    void SetUITestType(UIABTestType type) { _uiTestType = type; }
    bool ShowRotationGuide() const { return _showRotationGuide; }
    void SetShowRotationGuide(bool wasShown) { _showRotationGuide = wasShown; }
    bool ShowRunwayGuide() const { return _showRunwayGuide; }
    void SetShowRunwayGuide(bool wasShown) { _showRunwayGuide = wasShown; }
    DateTime LastLoginTime() const { return DateTime::FromBinary(LastLoginBinaryTime); }
    void SetLastLoginTime(DateTime time) { LastLoginBinaryTime = time.ToBinary(); }
    int LastMainSceneAvatarIndex() const { return _lastMainSceneAvatarIndex; }
    /// Saves.
    void SetLastMainSceneAvatarIndex(int index);

    /// The player's own picture, else the built-in one.
    std::shared_ptr<Engine::Sprite> ProfileSprite() const;
    void SetProfileSprite(std::shared_ptr<Engine::Sprite> sprite) { _profileSprite = StoredPicture(std::move(sprite)); }
    void LoadProfileImage();
    static void SaveProfileImage(const Engine::Sprite* sprite);

    /// The male count for Male, else the female one.
    int GetFanCount(Gender gender) const { return gender == Gender::Male ? MaleFanCount : FemaleFanCount; }
    /// Saves.
    void AddFanCount(Gender gender, int count);
    /// The count before the last show.
    int GetPrevFanCount(Gender gender) const;
    /// The female grade for Female, else the male one. 0 until one is stored.
    int GetGradeIndex(Gender gender) const { return gender == Gender::Female ? FemaleGradeIndex : MaleGradeIndex; }
    /// Stores the grade that this many fans reach, and saves.
    void SetGradeIndex(Gender gender, int fanCount);

    /// The female ranking for Female, else the male one. Empty until it is first shown.
    std::vector<FanCountData>& FanCountDataList(Gender gender);
    /// Gives more fans to a rival, found by `tableIndex` or, without one, by name. An unknown rival is added, which
    /// saves.
    void UpdateFanCount(Gender gender, const std::string& nickName, int count, int tableIndex = 0);
    /// When a rival last grew. The setters save.
    DateTime UpdateMaleFanPopup() const { return DateTime::FromBinary(UserUpdateMaleGradePopupTime); }
    void SetUpdateMaleFanPopup(DateTime time);
    DateTime UpdateFemaleFanPopup() const { return DateTime::FromBinary(UserUpdateFemaleGradePopupTime); }
    void SetUpdateFemaleFanPopup(DateTime time);
    /// The player's rank as it was last shown. The setters save.
    int PrevMaleRank() const { return MalePrevMyRank; }
    void SetPrevMaleRank(int rank);
    int PrevFemaleRank() const { return FemalePrevMyRank; }
    void SetPrevFemaleRank(int rank);

    /// Starts a show's cool-down and saves. A free show rests 6 hours from its latest start, with a reminder at the
    /// end; an advertisement show rests 12 hours from its first.
    void AddContentsCoolTime(int index, DateTime playtime);
    /// Drops the ended cool-downs, then gives that show's, or null.
    ContentsCoolTime* GetContentsCoolTime(int index);
    /// Drops the ended cool-downs.
    void UpdateContetnsCoolTimeList();
    /// An ended cool-down counts until it is dropped.
    bool IsCoolTimeContents(int index) const;
    /// The end of the free show started last, while it is still to come: its reminder is due then.
    std::optional<DateTime> FreeShowCoolTimeEnd() const;

    /// When each daily reward was last given.
    DateTime RewardDateTime() const { return DateTime::FromBinary(RewardBinaryTime); }
    void SetRewardDateTime(DateTime time) { RewardBinaryTime = time.ToBinary(); }
    DateTime ADPackageRewardDateTime() const { return DateTime::FromBinary(ADPackageRewardBinaryTime); }
    void SetADPackageRewardDateTime(DateTime time) { ADPackageRewardBinaryTime = time.ToBinary(); }
    DateTime AppRecommendRewardDateTime() const { return DateTime::FromBinary(AppRecommendRewardBinaryTime); }
    void SetAppRecommendRewardDateTime(DateTime time) { AppRecommendRewardBinaryTime = time.ToBinary(); }
    /// The reward was last given before today, and what it asks for is done.
    bool IsRewardValidState() const;
    bool IsADPackageRewardValidState() const;
    bool IsAppRecommendValidState() const;
    /// Until midnight.
    static TimeSpan RemainRewardTime();

    /// Forgets the sign-in, rewards, fans, guides and cool-downs, and saves. Names, age and install time stay.
    void Clear();

    /// The player's id with the game services.
    std::string SnId;
    bool IsGuest = false;
    /// The review prompt has been answered for good.
    bool IsViewReviewPop = false;
    int AdCount = 0;
    ABTestType _testType{};
    UIABTestType _uiTestType{};
    int64_t RewardBinaryTime = 0;
    int64_t ADPackageRewardBinaryTime = 0;
    int ADPackageRewardCharacterDecorationCount = 0;
    int64_t AppRecommendRewardBinaryTime = 0;
    int AppRecommendCheckCount = 0;
    std::vector<int> AppRecommendExceptList;
    std::string _femalenickName;
    std::string _malenickName;
    std::string _introduce;
    /// Its pixels lie in their own file, which is read after the record.
    StoredPicture _profileSprite;
    int64_t LastLoginBinaryTime = 0;
    ReviewCheckValue ReviewCheckValueInfo;
    /// The draw that decides the test group, from 1 to 99; 0 until it is made.
    int ABTestCachingKey = 0;
    /// The two values below have been set.
    bool isFirst = false;
    /// The plain ticks and the day number of the first run's local time.
    int64_t AppInstall = 0;
    int64_t AppInstallDay = 0;
    int MaleFanCount = 0;
    int FemaleFanCount = 0;
    int64_t UserUpdateMaleGradePopupTime = 0;
    int64_t UserUpdateFemaleGradePopupTime = 0;
    std::vector<FanCountData> MaleFanCountDataList;
    std::vector<FanCountData> FemaleFanCountDataList;
    /// The largest int until the ranking has been shown.
    int MalePrevMyRank = INT_MAX;
    int FemalePrevMyRank = INT_MAX;
    bool _showRotationGuide = false;
    bool _showRunwayGuide = false;
    int MaleGradeIndex = 0;
    int FemaleGradeIndex = 0;
    int _lastMainSceneAvatarIndex = -1;
    std::vector<ContentsCoolTime> ContentsCoolTimeList;
    /// 0 until the player has been asked.
    int _userAge = 0;

    REFLECTED_RECORD(LocalUserInfoData)
};

}  // namespace Lumo
