/*
 * Exercises the time and numbering rules of the saved records: cool-downs, daily rewards, fan
 * counts, grants, packages, character slots, setups and backgrounds. The fixture loads a few tiny
 * tables and stamps the first run on 1 March 2027, then each test moves the clock and asks the
 * records again. Several tests reload the saves without saving first, which shows that the change
 * had already reached the disk. The fixture's references point into the save manager and stay
 * usable across such a reload.
 */
#include <fmt/format.h>

#include "data/TimeUtility.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Screen.h"
#include "tests/data/DataTest.h"

namespace Lumo {
namespace {

using std::filesystem::exists;
using testing::ElementsAre;
using testing::Field;

class RecordsTest : public DataTest {
protected:
    RecordsTest() {
        // Row 1 is tied to day 3 after the first run, which makes it 4 March. Skin colours also
        // get a row for day 2, which the grant test needs as a day already past.
        const std::string grants = "Index,FirstLoginCheckDayCount\n-,-\n1,3";
        LoadBuiltIn({{"ContentsList", "Index,PurchaseType\n-,-\n1,Free\n2,AD\n3,Package"},
                     {"PackageItem", "Index,AdPackgeDuration\n-,-\n4,120"},
                     {"DecorationItem", "Index,DecorationItemType\n-,-\n1,BG\n2,UI\n3,Speech_Bubble"},
                     {"Parts", grants},
                     {"skincolor", grants + "\n2,2"}});
        Saves().LoadOffLineData();
        Saves().StampFirstRun();
    }

    static void WritePicture(const std::filesystem::path& file, int width, int height) {
        Testing::WriteFile(file, Engine::Bitmap(width, height).EncodePng());
    }
    void StartShow(int index) { user.AddContentsCoolTime(index, TimeUtility::GetCurrentTime()); }
    // The show must still be resting, because the entry is dereferenced without a check.
    DateTime CoolTimeEnd(int index) { return DateTime::FromBinary(user.GetContentsCoolTime(index)->CoolTimeEnd); }

    LocalUserInfoData& user = Saves().UserInfo();
    LocalPurchaseInfoData& unlocks = Saves().PurchaseInfo();
    LocalCharacterInfoData& characters = Saves().CharacterInfo();
};

TEST_F(RecordsTest, AFreeShowRestsFromItsLatestStartAndAnAdShowFromItsFirst) {
    // The free show restarts at 11:00 and rests six hours, until 17:00. The ad show ignores its
    // second start and rests twelve hours from 10:00, until 22:00. Show 3 is a package and 99 has
    // no row, so neither adds an entry and the list holds two.
    for (const char* time : {"2027-03-01 10:00:00", "2027-03-01 11:00:00"}) {
        SetNow(time);
        for (const int show : {1, 2, 3, 99}) StartShow(show);
    }
    Saves().LoadOffLineData();
    EXPECT_EQ(user.ContentsCoolTimeList.size(), 2u);
    EXPECT_EQ(CoolTimeEnd(2), DateTime(2027, 3, 1, 22));

    // The end itself still belongs to the rest, which is over one millisecond later.
    SetNow("2027-03-01 17:00:00");
    EXPECT_NE(user.GetContentsCoolTime(1), nullptr);
    device.Time().Advance(0.001);
    // Despite its name, this is true once the rest has ended, and the entry is then no longer
    // returned.
    EXPECT_TRUE(user.IsCoolTimeContents(1));
    EXPECT_EQ(user.GetContentsCoolTime(1), nullptr);
}

TEST_F(RecordsTest, ACoolDownRemindsOnlyWhileNotificationsAreOn) {
    testing::MockFunction<void(TimeSpan, const std::string&)> reschedule;
    // Without a Times clause, exactly one call is expected. Of the four starts below, only the
    // free show with notifications on may remind; a call for the ad show would not match and would
    // fail the test.
    EXPECT_CALL(reschedule, Call(TimeSpan::FromHours(6), "NOTIFICATION_MESSAGE_CONTENTS_FREE"));
    LocalUserInfoData::Game.RescheduleNotifications = reschedule.AsStdFunction();
    for (const bool isOn : {false, true}) {
        Options().SetIsLocalPushState(isOn);
        StartShow(1);
        StartShow(2);
    }
}

TEST_F(RecordsTest, DailyRewardsCompareWholeDates) {
    // Nothing has been collected yet, so the reward is due at once.
    EXPECT_TRUE(user.IsRewardValidState());
    EXPECT_FALSE(user.IsAppRecommendValidState());
    user.SetRewardDateTime(TimeUtility::GetCurrentTime());
    // 1 April has the same day of the month as the last reward but is due, so the day number alone
    // is not enough. 20 February has a higher day number but lies earlier, so a clock set back
    // earns nothing.
    for (const auto& [time, isDue] : {std::pair("2027-03-01 23:59:59", false),
                                      {"2027-03-02 00:00:00", true},
                                      {"2027-04-01 12:00:00", true},
                                      {"2027-02-20 12:00:00", false}}) {
        SetNow(time);
        EXPECT_EQ(user.IsRewardValidState(), isDue) << time;
    }
}

TEST_F(RecordsTest, NamesAndFansAreKeptForEachGender) {
    // SetNickName takes no gender and writes the name of the one this hook returns.
    LocalUserInfoData::Game.CurrentGender = [] { return Gender::Male; };
    user.SetNickName("Jo");
    user.AddFanCount(Gender::Female, INT_MAX);
    // The count stops at INT_MAX instead of overflowing.
    user.AddFanCount(Gender::Female, 1);
    Saves().LoadOffLineData();
    EXPECT_EQ(user._malenickName, "Jo");
    EXPECT_NE(user._femalenickName, "Jo");
    EXPECT_EQ(user.GetFanCount(Gender::Female), INT_MAX);
    EXPECT_EQ(user.GetFanCount(Gender::Male), 0);
}

TEST_F(RecordsTest, ARivalGrowsUnderAnyNameAndThePlayerNever) {
    user.FemaleFanCountDataList = {{true, 0, "Me", 1}, {false, 4, "Ava", 10}};
    // The rival is found by table index 4 although the name differs, so 10 grows to 15.
    user.UpdateFanCount(Gender::Female, "에바", 5, 4);
    // The row marked isMe is passed over even though its name matches, so a new row with 7 is
    // added and the player keeps 1.
    user.UpdateFanCount(Gender::Female, "Me", 7);
    // Gender::None reaches neither list.
    user.UpdateFanCount(Gender::None, "Ava", 100);
    const auto fans = &LocalUserInfoData::FanCountData::fanCount;
    EXPECT_THAT(user.FemaleFanCountDataList, ElementsAre(Field(fans, 1), Field(fans, 15), Field(fans, 7)));
    EXPECT_TRUE(user.MaleFanCountDataList.empty());
}

TEST_F(RecordsTest, PartsAreGrantedFromTheirDayAndSkinColoursUpToIt) {
    SetNow("2027-03-03 23:59:00");
    unlocks.AddFirstLoginCheckDayCountPartsList(1);
    EXPECT_FALSE(unlocks.IsFirstLoginCheckDayPartsItem(1));

    // Only about 62 hours have passed since the first run at 10:00 on 1 March, less than three
    // full days, so calendar dates are what counts.
    SetNow("2027-03-04 00:05:00");
    // The repeated 1 must not be stored twice, and 99 has no row. Skin colour 2 was tied to day 2,
    // which has passed by day 3, so it is no longer granted.
    for (const int index : {1, 1, 2, 99}) {
        unlocks.AddFirstLoginCheckDayCountPartsList(index);
        unlocks.AddFirstLoginCheckDayCountSkinColorList(index);
    }
    EXPECT_THAT(unlocks.GetFirstLoginCheckDayCountPartsList, ElementsAre(1));
    EXPECT_THAT(unlocks.GetFirstLoginCheckDayCountSkinColorList, ElementsAre(1));
    EXPECT_TRUE(CSVDataManager::PARTSINFO.Find(1)->IsNew_FirstLoginCheck());
    // The mark for a new part lasts only for the date on which it falls due.
    SetNow("2027-03-05 00:00:00");
    EXPECT_FALSE(CSVDataManager::PARTSINFO.Find(1)->IsNew_FirstLoginCheck());
}

TEST_F(RecordsTest, ARewardIsFreshForJustUnderADay) {
    unlocks.AddRewardPurchaseMotionItem(8);
    SetNow("2027-03-02 09:59:59");
    // Adding the same item again does not renew its time: one second later, a full day after the
    // first grant, it stops being fresh but stays owned.
    unlocks.AddRewardPurchaseMotionItem(8);
    EXPECT_TRUE(unlocks.IsRewardPurchaseMotionItemAcquireOneDay(8));
    SetNow("2027-03-02 10:00:00");
    EXPECT_FALSE(unlocks.IsRewardPurchaseMotionItemAcquireOneDay(8));
    EXPECT_TRUE(unlocks.IsRewardPurchaseMotionItem(8));
}

TEST_F(RecordsTest, APackageRunsItsMinutesAndBlocksDrawsUntilTomorrowEvening) {
    // 120 minutes from 23:30:20 end at 01:30:20 on the next day, so the run crosses midnight.
    SetNow("2027-03-01 23:30:20");
    unlocks.AddAdPackage(4, TimeUtility::GetCurrentTime(), {static_cast<int>(PurchasePartsType::Hair)});
    // Index 99 has no row, so package 4 stays in place.
    unlocks.AddAdPackage(99, TimeUtility::GetCurrentTime(), {});
    Saves().LoadOffLineData();
    EXPECT_EQ(unlocks.NextAdPackageTime(), DateTime(2027, 3, 2, 18));
    EXPECT_TRUE(unlocks.AdPacakgeStateUpdateCheck() && unlocks.AdPartsPackageState(PurchasePartsType::Hair));
    EXPECT_FALSE(unlocks.AdPartsPackageState(PurchasePartsType::Bag));

    SetNow("2027-03-02 01:30:20");
    // The state of the parts is asked before the update check, so it has to notice the end by
    // itself. The end time no longer belongs to the package.
    EXPECT_FALSE(unlocks.AdPartsPackageState(PurchasePartsType::Hair) || unlocks.AdPacakgeStateUpdateCheck());
    Saves().LoadOffLineData();
    EXPECT_EQ(unlocks.AdPackage.Index, -1);
    EXPECT_EQ(DateTime::FromBinary(unlocks.AdPackage.EndTime), TimeUtility::GetCurrentTime());
    Saves().Clear();
    // The previous package survives Clear.
    EXPECT_EQ(unlocks.PrevAdPackage, 4);
}

TEST_F(RecordsTest, CharactersFillTheLowestFreeSlotAndKeepTheirPlace) {
    EXPECT_EQ(characters.GetLastCharacterIndex(Gender::Male), -1);
    // Slots 1, 4 and 2 are filled in that order. InsetCharacter puts an unused slot at the front,
    // while AddCharacter appends, giving 4, 1, 2. A second InsetCharacter for slot 1 rewrites it
    // where it stands, and the lowest free slot is then 3.
    characters.AddCharacter(1, Gender::Male, {}, 0, 0);
    characters.InsetCharacter(4, Gender::Male, {}, 0, 0);
    characters.AddCharacter(2, Gender::Male, {}, 0, 0);
    characters.InsetCharacter(1, Gender::Male, {7, 8}, 5, 11);
    const auto slot = &LocalCharacter::CharacterIndex;
    EXPECT_THAT(characters.MaleCharacterList, ElementsAre(Field(slot, 4), Field(slot, 1), Field(slot, 2)));
    EXPECT_EQ(characters.GetNextCharacterIndex(Gender::None), 3);
    EXPECT_EQ(characters.GetCharacterInfo(Gender::None, 1), nullptr);

    // The temporary avatar takes over the parts and skin colour, but its slot becomes -1 and its
    // motion goes from 5 to 0.
    characters.SetContensModeTempAvatarData(*characters.GetCharacterInfo(Gender::Male, 1));
    EXPECT_THAT(characters.GetGameTempAvatar(),
                testing::FieldsAre(-1, Gender::Male, ElementsAre(7, 8), 0, 11, testing::_));
}

TEST_F(RecordsTest, ThumbnailsAreReadOnFirstUseAndGoWithTheirCharacter) {
    for (const int slot : {1, 2, 3}) characters.AddCharacter(slot, Gender::Female, {}, 0, 0);
    Saves().SaveCharacterInfoData();
    // The pictures are written after this reload, so a thumbnail can only appear if it is read on
    // first use.
    Saves().LoadOffLineData();

    const auto file = DataFile("LocalScreenShot/Character_Female3.png");
    WritePicture(file, 8, 8);
    // A PNG signature and header take 33 bytes, so 45 bytes look like a picture at first but
    // cannot hold its data. Slot 1 has no file at all, and both cases give null.
    Testing::WriteFile(PictureFiles::Character(Gender::Female, 2), Testing::ReadFile(file).substr(0, 45));
    EXPECT_EQ(characters.GetCharacterInfo(Gender::Female, 1)->Thumbnail.Get(), nullptr);
    EXPECT_EQ(characters.GetCharacterInfo(Gender::Female, 2)->Thumbnail.Get(), nullptr);
    EXPECT_NE(characters.GetCharacterInfo(Gender::Female, 3)->Thumbnail.Get(), nullptr);

    characters.DeleteCharacter(Gender::Female, 3);
    EXPECT_FALSE(exists(file));
}

TEST_F(RecordsTest, ASetupSortsItsItemsByKind) {
    LocalDecorationInfoData& setups = Saves().DecorationInfo();
    setups.AddDecorationData(1, 0, false, {}, std::nullopt);
    // The table makes 3 a speech bubble, 2 a UI item and 1 a background, so the background and the
    // unknown 99 end up in neither list. Bubbles keep their given order.
    setups.AddDecorationData(2, 1, false, {{3, {}, {}, "first"}, {2}, {1}, {99}, {3, {}, {}, "second"}},
                             DecorationCharacter{Gender::Male});
    const DecorationInfoData& newest = setups.DecorationInfoDataList.front();
    const auto text = &LocalDecorationUISpeechBubble::DescriptionText;
    EXPECT_THAT(newest.DecorationUISpeechBubbleList, ElementsAre(Field(text, "first"), Field(text, "second")));
    EXPECT_THAT(newest.DecorationUIList, ElementsAre(Field(&DecorationUI::ItemIndex, 2)));

    const auto file = DataFile("LocalScreenShot/ScreendShot_1.png");
    WritePicture(file, 8, 8);
    setups.DeleteDecorationData(1);
    EXPECT_FALSE(exists(file));
    // Setup 2 still exists, so the freed 1 is the lowest number available.
    EXPECT_EQ(setups.GetNextDecorationIndex(), 1);
}

TEST_F(RecordsTest, FiveCustomBackgroundsOfAnySizeAreKeptUnderNumbersThatNoSetupNames) {
    Engine::Screen::Set(9, 16);
    LocalCustomBGData& backgrounds = Saves().CustomBGInfo();
    // The loop creates numbers 0 to 5. The sixth pushes out the oldest, 0, together with its
    // picture. Number 2 gets a 9 by 20 picture in a 9 by 16 window.
    for (int count = 0; count < 6; ++count) {
        const int index = backgrounds.GetNextMinIndex();
        WritePicture(DataFile(fmt::format("LocalScreenShot/CustomBG/CustomBG_{}.png", index)), 9, index == 2 ? 20 : 16);
        backgrounds.AddCustomBGData(index);
    }
    // Adding a number already listed neither lengthens the list nor moves the entry to the front.
    backgrounds.AddCustomBGData(3);
    EXPECT_EQ(backgrounds.CustomBGCount(), 5);
    EXPECT_EQ(backgrounds.CustomBGList.front().Index, 5);
    EXPECT_FALSE(exists(PictureFiles::CustomBG(0)));
    EXPECT_NE(backgrounds.GetCustomBGSprite(1), nullptr);
    EXPECT_NE(backgrounds.GetCustomBGSprite(2), nullptr) << "made in a window of another shape";

    LocalDecorationInfoData& setups = Saves().DecorationInfo();
    setups.AddDecorationData(1, 9, true, {}, std::nullopt);
    // Background 12 is not marked as custom, so it is a table item and must not be reported among
    // the custom numbers.
    setups.AddDecorationData(2, 12, false, {}, std::nullopt);
    EXPECT_THAT(setups.CustomBGIndices(), ElementsAre(9));
    // The result is one above the highest number in use, by the list or by a setup, rather than
    // the first gap: 0 is free here, yet 9 leads to 10. A setup therefore cannot come to show a
    // picture made later under its old number.
    EXPECT_EQ(backgrounds.GetNextMinIndex(setups.CustomBGIndices()), 10);
    backgrounds.DeleteCustomBGData(5);
    EXPECT_EQ(backgrounds.GetNextMinIndex(), 5);
    EXPECT_EQ(backgrounds.GetNextMinIndex(std::vector{5}), 6);
}

}  // namespace
}  // namespace Lumo
