/*
 * Keeps the player's account record: names, profile picture, fans and grades per gender, show cool
 * times and daily rewards. The setters pass through StoreAndSave, which writes the field and saves
 * the whole record at once. Hooks in Game supply the current gender, the fans of the last show and
 * the notifications, and the code copes when one is unset. Cool times are stored as end times;
 * expired ones leave the list only when UpdateContetnsCoolTimeList runs, directly or through
 * GetContentsCoolTime.
 */
#include "data/saves/LocalUserInfoData.h"

#include "data/ConstantUtility.h"
#include "data/TimeUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "data/saves/RecordLists.h"
#include "data/settings/OptionDataManager.h"
#include "data/tables/ShowLookups.h"
#include "data/text/LanguageUtility.h"
#include "engine/Console.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "platform/Files.h"

namespace Lumo {
namespace {

constexpr TimeSpan FreeShowCoolTime = TimeSpan::FromHours(6);
constexpr TimeSpan AdShowCoolTime = TimeSpan::FromHours(12);

void Save() {
    OffLineDataManager::Instance().SaveUserInfoData();
}

// The field is taken by reference, so callers can choose it with a conditional expression and
// write to the one chosen. Field and value must have the same type, or T cannot be deduced.
template <class T>
void StoreAndSave(T& field, const T& value) {
    field = value;
    Save();
}

// Without the hook the player counts as female. With it, any answer other than Female leads to the
// male name.
bool IsPlayingFemale() {
    return !LocalUserInfoData::Game.CurrentGender || LocalUserInfoData::Game.CurrentGender() == Gender::Female;
}

// The sum is formed in 64 bits and then clamped, so it sticks at the int limits instead of
// wrapping: 2147483647 plus 10 stays 2147483647. There is no floor at zero, so 100 plus -300 gives
// -200.
int AddFans(int fans, int64_t more) {
    return static_cast<int>(std::clamp<int64_t>(fans + more, INT_MIN, INT_MAX));
}

// Compares calendar days, not elapsed hours: 23:59 yesterday is before today at 00:01, although
// two minutes have passed.
bool IsBeforeToday(DateTime time) {
    return time.DayNumber() < TimeUtility::GetCurrentTime().DayNumber();
}

// Passes on the wait from now rather than the clock time. Does nothing when the hook is unset or
// the player has local notifications switched off.
void RemindOfFreeShow(DateTime time) {
    const auto& reschedule = LocalUserInfoData::Game.RescheduleNotifications;
    if (!reschedule || !OptionDataManager::Instance().IsLocalPushState()) return;
    reschedule(time - TimeUtility::GetCurrentTime(),
               LanguageUtility::GetDescription("NOTIFICATION_MESSAGE_CONTENTS_FREE"));
}

}  // namespace

DESCRIBE_RECORD(LocalUserInfoData::FanCountData) {
    MEMBERS(isMe, tableIndex, nickName, fanCount, ranking);
}

DESCRIBE_RECORD(LocalUserInfoData::ContentsCoolTime) {
    MEMBERS(ContentsIndex, CoolTimeEnd);
}

DESCRIBE_RECORD(LocalUserInfoData::ReviewCheckValue) {
    MEMBERS(ChangeCodiCount, ScreenShotCount, CharacterSaveCount);
}

DESCRIBE_RECORD(LocalUserInfoData) {
    MEMBERS(SnId, IsGuest, IsViewReviewPop, AdCount, _testType, _uiTestType, RewardBinaryTime,
            ADPackageRewardBinaryTime, ADPackageRewardCharacterDecorationCount, AppRecommendRewardBinaryTime,
            AppRecommendCheckCount, AppRecommendExceptList, _femalenickName, _malenickName, _introduce, _profileSprite,
            LastLoginBinaryTime, ReviewCheckValueInfo, ABTestCachingKey, isFirst, AppInstall, AppInstallDay,
            MaleFanCount, FemaleFanCount, UserUpdateMaleGradePopupTime, UserUpdateFemaleGradePopupTime,
            MaleFanCountDataList, FemaleFanCountDataList, MalePrevMyRank, FemalePrevMyRank, _showRotationGuide,
            _showRunwayGuide, MaleGradeIndex, FemaleGradeIndex, _lastMainSceneAvatarIndex, ContentsCoolTimeList,
            _userAge);
}

// The male name is copied from the female one. Members are initialised in the order of their
// declaration, so _femalenickName has to be declared before _malenickName. The texts are read
// once, when the record is built.
LocalUserInfoData::LocalUserInfoData()
    : _femalenickName(LanguageUtility::GetDescription("MISSION_ACCOUNT_NAME")),
      _malenickName(_femalenickName),
      _introduce(LanguageUtility::GetDescription("MISSION_ACCOUNT_PROFILE")) {}

const std::string& LocalUserInfoData::NickName() const {
    return IsPlayingFemale() ? _femalenickName : _malenickName;
}

void LocalUserInfoData::SetNickName(const std::string& name) {
    StoreAndSave(IsPlayingFemale() ? _femalenickName : _malenickName, name);
}

void LocalUserInfoData::SetLastMainSceneAvatarIndex(int index) {
    StoreAndSave(_lastMainSceneAvatarIndex, index);
}

// Falls back to the default picture from the resources when no own picture is held.
std::shared_ptr<Engine::Sprite> LocalUserInfoData::ProfileSprite() const {
    const std::shared_ptr<Engine::Sprite> own = _profileSprite.Get();
    return own ? own : Engine::Resources().Load<Engine::Sprite>("DefaultProfile/DefaultProfile");
}

// Without a file the field keeps what it had.
void LocalUserInfoData::LoadProfileImage() {
    if (Platform::Files::Exists(PictureFiles::Profile())) _profileSprite = StoredPicture(PictureFiles::Profile());
}

// The folder is made even for a null sprite, which otherwise writes nothing. The whole texture is
// encoded, and _profileSprite is not touched, so LoadProfileImage has to run to take up the new
// file. A failed write gives only a warning; the caller is not told.
void LocalUserInfoData::SaveProfileImage(const Engine::Sprite* sprite) {
    Platform::Files::CreateFolder(PictureFiles::Profile().parent_path());
    if (!sprite) return;
    const std::string png = sprite->texture->ToBitmap().EncodePng();
    const Platform::ErrorText error = Platform::Files::Write(PictureFiles::Profile(), Platform::AsBytes(png));
    if (!error.empty()) Engine::Console::Warning("The profile picture is not saved: " + error);
}

// A gender other than Male is credited to the female count.
void LocalUserInfoData::AddFanCount(Gender gender, int count) {
    StoreAndSave(gender == Gender::Male ? MaleFanCount : FemaleFanCount, AddFans(GetFanCount(gender), count));
}

// Takes the fans of the last show off the current count: 1200 with 200 just won gives 1000.
// Without the hook, the current count comes back.
int LocalUserInfoData::GetPrevFanCount(Gender gender) const {
    const int64_t added = Game.LastShowFanCount ? Game.LastShowFanCount() : 0;
    return AddFans(GetFanCount(gender), -added);
}

// The grade is derived from the count passed in, not from the stored one. When no grade fits, the
// old index stays and nothing is saved.
void LocalUserInfoData::SetGradeIndex(Gender gender, int fanCount) {
    const GradeCSVData* grade = GradeUtility::CheckOpenGrade(fanCount);
    if (grade) StoreAndSave(gender == Gender::Female ? FemaleGradeIndex : MaleGradeIndex, grade->Index);
}

// Any gender but Female gets the male list, so UpdateFanCount checks for the two real genders
// before it calls this.
std::vector<LocalUserInfoData::FanCountData>& LocalUserInfoData::FanCountDataList(Gender gender) {
    return gender == Gender::Female ? FemaleFanCountDataList : MaleFanCountDataList;
}

void LocalUserInfoData::UpdateFanCount(Gender gender, const std::string& nickName, int count, int tableIndex) {
    if (gender == Gender::Male || gender == Gender::Female) {
        for (FanCountData& entry : FanCountDataList(gender)) {
            // A table index other than 0 decides alone, whatever the name; with 0 the nickname has
            // to match. The player's own entry is passed over, so a rival of the same name cannot
            // change it.
            if (!entry.isMe && (tableIndex != 0 ? entry.tableIndex == tableIndex : entry.nickName == nickName)) {
                entry.fanCount = AddFans(entry.fanCount, count);
                return;
            }
        }
        FanCountDataList(gender).push_back({.tableIndex = tableIndex, .nickName = nickName, .fanCount = count});
    }
    Save();
}

void LocalUserInfoData::SetUpdateMaleFanPopup(DateTime time) {
    StoreAndSave(UserUpdateMaleGradePopupTime, time.ToBinary());
}

void LocalUserInfoData::SetUpdateFemaleFanPopup(DateTime time) {
    StoreAndSave(UserUpdateFemaleGradePopupTime, time.ToBinary());
}

void LocalUserInfoData::SetPrevMaleRank(int rank) {
    StoreAndSave(MalePrevMyRank, rank);
}

void LocalUserInfoData::SetPrevFemaleRank(int rank) {
    StoreAndSave(FemalePrevMyRank, rank);
}

void LocalUserInfoData::AddContentsCoolTime(int index, DateTime playtime) {
    const ContentsListCSVData* show = ContentsListUtility::GetContentsData(index);
    if (show && show->PurchaseType == PurchaseType::AD) {
        // A cool time that still runs is left as it is, so playing again does not extend it.
        // Expired entries are dropped by this call first, so null means that none is running.
        if (!GetContentsCoolTime(index))
            ContentsCoolTimeList.push_back({index, (playtime + AdShowCoolTime).ToBinary()});
    } else if (show && show->PurchaseType == PurchaseType::Free) {
        // A free show restarts its cool time on each play: played at 10:00 it ends at 16:00, and
        // again at 12:00 it ends at 18:00. The reminder moves along with it.
        const DateTime end = playtime + FreeShowCoolTime;
        ContentsCoolTime* running = GetContentsCoolTime(index);
        (running ? *running : ContentsCoolTimeList.emplace_back()) = {index, end.ToBinary()};
        RemindOfFreeShow(end);
    }
    Save();
}

// Removes expired entries before it searches, so the list may change even on a plain lookup. The
// pointer lasts until the list changes again.
LocalUserInfoData::ContentsCoolTime* LocalUserInfoData::GetContentsCoolTime(int index) {
    UpdateContetnsCoolTimeList();
    return RecordLists::Find(ContentsCoolTimeList, &ContentsCoolTime::ContentsIndex, index);
}

void LocalUserInfoData::UpdateContetnsCoolTimeList() {
    const DateTime now = TimeUtility::GetCurrentTime();
    // An entry that ends exactly now is kept, as only earlier ends are removed. The shortened list
    // is not saved here.
    std::erase_if(ContentsCoolTimeList,
                  [&](const ContentsCoolTime& entry) { return DateTime::FromBinary(entry.CoolTimeEnd) < now; });
}

// Looks only for an entry and ignores its end time. Call UpdateContetnsCoolTimeList first for an
// answer that holds now.
bool LocalUserInfoData::IsCoolTimeContents(int index) const {
    return RecordLists::Find(ContentsCoolTimeList, &ContentsCoolTime::ContentsIndex, index) != nullptr;
}

// Free shows alone count, and the latest end wins: with ends at 14:00 and 16:00 the answer at
// 15:00 is 16:00. From 16:00 on there is none, even if the expired entries are still in the list.
std::optional<DateTime> LocalUserInfoData::FreeShowCoolTimeEnd() const {
    std::optional<DateTime> latest;
    for (const ContentsCoolTime& entry : ContentsCoolTimeList) {
        const ContentsListCSVData* show = ContentsListUtility::GetContentsData(entry.ContentsIndex);
        const DateTime end = DateTime::FromBinary(entry.CoolTimeEnd);
        if (show && show->PurchaseType == PurchaseType::Free && (!latest || end > *latest)) latest = end;
    }
    if (latest && *latest <= TimeUtility::GetCurrentTime()) return std::nullopt;
    return latest;
}

bool LocalUserInfoData::IsRewardValidState() const {
    return IsBeforeToday(RewardDateTime());
}

// Both are needed: the last reward lies on an earlier day, and the count has reached its
// threshold.
bool LocalUserInfoData::IsADPackageRewardValidState() const {
    return IsBeforeToday(ADPackageRewardDateTime()) &&
           ADPackageRewardCharacterDecorationCount >= ConstantUtility::AD_PACKAGE_REWARD_CHARACTER_DECORATION_COUNT();
}

bool LocalUserInfoData::IsAppRecommendValidState() const {
    return IsBeforeToday(AppRecommendRewardDateTime()) &&
           AppRecommendCheckCount >= ConstantUtility::APP_RECOMMEND_CHECK_COUNT;
}

// The time until midnight: 2 hours 30 minutes at 21:30, and a full day at midnight itself. This
// matches IsBeforeToday, which turns over at the same moment.
TimeSpan LocalUserInfoData::RemainRewardTime() {
    return TimeSpan::FromDays(1) - TimeUtility::GetCurrentTime().TimeOfDay();
}

// Names, introduction and profile picture stay.
void LocalUserInfoData::Clear() {
    SnId.clear();
    IsGuest = IsViewReviewPop = false;
    AdCount = ABTestCachingKey = 0;
    _testType = ABTestType::None;
    RewardBinaryTime = ADPackageRewardBinaryTime = AppRecommendRewardBinaryTime = 0;
    AppRecommendCheckCount = 0;
    AppRecommendExceptList.clear();
    ReviewCheckValueInfo.Clear();
    MaleFanCount = FemaleFanCount = 0;
    // The largest int stands in for a rank, so no later rank can be a higher number.
    MalePrevMyRank = FemalePrevMyRank = INT_MAX;
    _showRotationGuide = _showRunwayGuide = false;
    SetLastMainSceneAvatarIndex(-1);
    ContentsCoolTimeList.clear();
}

}  // namespace Lumo
