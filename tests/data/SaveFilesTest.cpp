/*
 * Checks that the five save files round-trip, that damaged content is preserved, and that a
 * refused or interrupted write leaves a whole file behind. FullFiles supplies JSON for the format
 * tests, which go through the openssl command so that the program's encryption is compared with an
 * independent one. Tests about the content alone use the program's own encryption through
 * Encrypted. Most tests place a file, load all saves through the manager, and then look at both
 * the records in memory and the files on disk.
 */
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <random>

#include "data/saves/EncryptionUtility.h"
#include "data/saves/OffLineDataUtility.h"
#include "tests/data/DataTest.h"

namespace Lumo {
namespace {

using Engine::Value;
using std::filesystem::exists;
using testing::HasSubstr;

/// Each file with no default left in it.
const std::map<std::string, std::string> FullFiles = {
    {"UserInfo", R"({"SnId":"p1","IsGuest":true,"IsViewReviewPop":true,"AdCount":1,"_testType":2,"_uiTestType":3,
        "RewardBinaryTime":-8584000000000000001,"ADPackageRewardBinaryTime":5,"ADPackageRewardCharacterDecorationCount":6,
        "AppRecommendRewardBinaryTime":7,"AppRecommendCheckCount":8,"AppRecommendExceptList":[9],"_femalenickName":"미나",
        "_malenickName":"Jo \"J\"","_introduce":"a\nb","_profileSprite":{},"LastLoginBinaryTime":10,
        "ReviewCheckValueInfo":{"ChangeCodiCount":11,"ScreenShotCount":12,"CharacterSaveCount":13},"ABTestCachingKey":14,
        "isFirst":true,"AppInstall":639394920000000001,"AppInstallDay":740040,"MaleFanCount":15,"FemaleFanCount":16,
        "UserUpdateMaleGradePopupTime":17,"UserUpdateFemaleGradePopupTime":18,
        "MaleFanCountDataList":[{"isMe":true,"tableIndex":0,"nickName":"Jo","fanCount":15,"ranking":1}],
        "FemaleFanCountDataList":[{"isMe":false,"tableIndex":4,"nickName":"Ava","fanCount":19,"ranking":2}],
        "MalePrevMyRank":20,"FemalePrevMyRank":21,"_showRotationGuide":true,"_showRunwayGuide":true,"MaleGradeIndex":2,
        "FemaleGradeIndex":3,"_lastMainSceneAvatarIndex":22,
        "ContentsCoolTimeList":[{"ContentsIndex":1,"CoolTimeEnd":700000000000000000}],"_userAge":23})"},
    {"CharacterInfo", R"({
        "ContentsModeTempAvatar":{"CharacterIndex":-1,"Gender":2,"PartsList":[1],"MotionIndex":0,"SkinColorIndex":10},
        "FemaleCharacterList":[{"CharacterIndex":2,"Gender":2,"PartsList":[3,1],"MotionIndex":4,"SkinColorIndex":11}],
        "MaleCharacterList":[{"CharacterIndex":1,"Gender":1,"PartsList":[5],"MotionIndex":6,"SkinColorIndex":12}],
        "MainUserAvatar":{"CharacterIndex":2,"Gender":2,"PartsList":[7],"MotionIndex":8,"SkinColorIndex":13}})"},
    {"DecorationInfo", R"({"DecorationInfoDataList":[{"Index":1,"BGItemIndex":2,"IsCustomBG":true,
        "PhotoStudioAvatarInfo":{"Gender":1,"PartsList":[3],"Position":{"x":0.1,"y":-2.5,"z":3.0},
            "Scale":{"x":1.5,"y":1.5,"z":1.5},"Rotation":{"x":0.0,"y":0.6,"z":0.0,"w":0.8},"ZValue":-4.5,
            "AnimationIndex":5,"SkinColor":10},
        "DecorationUIList":[{"ItemIndex":6,"Position":{"x":1.0,"y":2.0,"z":0.0},"Scale":{"x":2.0,"y":2.0,"z":1.0}}],
        "DecorationUISpeechBubbleList":[{"ItemIndex":7,"Position":{"x":3.0,"y":4.0,"z":0.0},
            "Scale":{"x":1.0,"y":1.0,"z":1.0},"DescriptionText":"안녕"}],"Thumbnail":{}}]})"},
    {"PurchaseInfo", R"({"RewardPurchasePartsItemList":[{"AcquireBinaryTime":1,"Index":2}],
        "RewardPurchaseDecorationItemList":[{"AcquireBinaryTime":3,"Index":4}],
        "RewardPurchasemotionItemList":[{"AcquireBinaryTime":5,"Index":6}],"ADPurchasePartsItemList":[7],
        "ADPurchaseDecorationItemList":[8],"ADPurchasemotionItemList":[9],
        "AdPackage":{"Index":10,"PurchasePartsIndexTypeIndexs":[1],"EndTime":11},"PrevAdPackage":12,
        "NextAdPackageGenTime":13,"AdPackageRefresh":true,"TodayRefreshAdPackage":14,
        "GetFirstLoginCheckDayCountPartsList":[15],"GetFirstLoginCheckDayCountSkinColorList":[16],
        "GetFirstLoginCheckDayCountMotionList":[17],"GetFirstLoginCheckDayCountDecorationList":[18],"_setShowAd":true,
        "_hairAccessory":true,"_eyeGlassesShowAd":true,"_handShowAd":true,"_necklaceAd":true,"_earRingAd":true,
        "_bagAd":true})"},
    {"CustomBG", R"({"CustomBGList":[{"Index":3,"CustomBGSprite":{}},{"Index":0,"CustomBGSprite":{}}]})"},
};

class SaveFilesTest : public DataTest {
protected:
    // The suffix names the copies that are kept aside next to a file.
    std::filesystem::path File(const std::string& name, const std::string& suffix = "") const {
        return DataFile("Data/" + name + ".data" + suffix);
    }

    std::string Encrypted(std::string_view text) const {
        return std::string(
            Platform::AsText(*EncryptionUtility::EncryptData(Platform::AsBytes(text), EncryptType::File)));
    }

    /// Pipes `input` through the openssl command, which encrypts for "-e" and decrypts for "-d".
    std::string OpenSsl(const char* direction, const std::string& input) const {
        // The folder is removed on return, after the output has been read into the result.
        const Testing::TemporaryFolder folder;
        Testing::WriteFile(folder / "in", input);
        // openssl wants the key in hexadecimal, so each byte becomes two digits, padded with a
        // zero. AES-256 needs 32 bytes of key. ECB uses no initialisation vector, so none is
        // passed, and equal input gives equal output. The command's default padding fills the last
        // block of 16 bytes.
        const std::string command = fmt::format("openssl enc {} -aes-256-ecb -K {:02x} -in '{}' -out '{}'", direction,
                                                fmt::join(Platform::AsBytes(device.config.Get("save_key")), ""),
                                                (folder / "in").string(), (folder / "out").string());
        EXPECT_EQ(std::system(command.c_str()), 0);
        return Testing::ReadFile(folder / "out");
    }
};

TEST_F(SaveFilesTest, AFirstRunWritesOnlyTheUnlocksAndThenItsTime) {
    // This table row provides the nickname that is expected below while the player has not chosen
    // one.
    LoadBuiltIn({{"Language", "Key,English\n-,-\nMISSION_ACCOUNT_NAME,Muse"}});
    Saves().LoadOffLineData();
    // Loading with no files present creates the unlocks file alone; the other records stay in
    // memory until something saves them.
    for (const auto& [name, json] : FullFiles) EXPECT_EQ(exists(File(name)), name == "PurchaseInfo") << name;

    Saves().StampFirstRun();
    // A month later the first run is loaded and stamped again, which must not move the recorded
    // time.
    SetNow("2027-04-01 08:00:00");
    Saves().LoadOffLineData();
    Saves().StampFirstRun();
    EXPECT_EQ(Saves().UserInfo().AppInstall, DateTime(2027, 3, 1, 10).Ticks());
    // 740040 whole days lie between 1 January of year 1 and 1 March 2027. AppInstall keeps the ten
    // hours as well, while this field drops them.
    EXPECT_EQ(Saves().UserInfo().AppInstallDay, 740'040);
    EXPECT_EQ(Saves().UserInfo().NickName(), "Muse");
    EXPECT_EQ(Saves().PurchaseInfo().AdPackage.Index, -1);
}

TEST_F(SaveFilesTest, OpenSslWritesWhatLoadsAndReadsWhatIsSaved) {
    // Some numbers, such as 639394920000000001, lie beyond what a double holds exactly; its
    // neighbours there are 128 apart. A reader that passed integers through floating point would
    // therefore fail the comparison at the end.
    for (const auto& [name, json] : FullFiles) Testing::WriteFile(File(name), OpenSsl("-e", json));
    Saves().LoadOffLineData();
    EXPECT_EQ(Saves().UserInfo().NickName(), "미나");
    EXPECT_EQ(Saves().DecorationInfo().GetDecorationInfo(1)->PhotoStudioAvatarInfo.Rotation.w, 0.8f);

    // With the folder gone, the files compared below can only come from SaveAll.
    std::filesystem::remove_all(DataFile("Data"));
    Saves().SaveAll();
    for (const auto& [name, json] : FullFiles) {
        // Parsing and printing the expected text again gives it the saved layout, so the line
        // breaks in the literals do not matter while the values do.
        EXPECT_EQ(OpenSsl("-d", Testing::ReadFile(File(name))), Value::FromJson(json).ToJson(4)) << name;
    }
}

TEST_F(SaveFilesTest, UnknownFieldsAreSkippedAndMissingOnesKeepTheirDefaults) {
    // Here _profileSprite holds an id that is not read, and the previous rank is absent, so it
    // stays at INT_MAX.
    Testing::WriteFile(File("UserInfo"), Encrypted(R"({"_profileSprite":{"id":5},"MaleFanCount":7})"));
    Saves().LoadOffLineData();
    EXPECT_EQ(Saves().UserInfo().MaleFanCount, 7);
    EXPECT_EQ(Saves().UserInfo().PrevMaleRank(), INT_MAX);
}

TEST_F(SaveFilesTest, UnreadableFilesAreKeptAsideAndNeverReplaced) {
    const std::string good = Encrypted(R"({"MaleFanCount":7,"_userAge":20})");
    // The first entry is no longer a multiple of 16 bytes, and the third is empty. The second is
    // one full block that decrypts to {"MaleFanCount": without valid padding. The last two decrypt
    // correctly, but one is JSON cut short and the other is an array instead of an object.
    const std::vector<std::string> damaged = {
        good.substr(1), good.substr(0, 16), "", Encrypted("{\"MaleFanCount\":"), Encrypted("[1]"),
    };
    for (const std::string& content : damaged) {
        Testing::WriteFile(File("UserInfo"), content);
        Saves().LoadOffLineData();
        EXPECT_EQ(Saves().UserInfo().MaleFanCount, 0);
        // The damaged file has been moved away and no fresh one put in its place, so the next
        // round starts from a free name.
        EXPECT_FALSE(exists(File("UserInfo")));
    }
    for (size_t i = 0; i < damaged.size(); ++i) {
        // The first copy has no number and the second ends in .2, so five damaged files reach .5.
        // Comparing the bytes shows that no later copy replaced an earlier one.
        const auto kept = File("UserInfo", i == 0 ? ".unreadable" : fmt::format(".unreadable.{}", i + 1));
        EXPECT_TRUE(exists(kept) && Testing::ReadFile(kept) == damaged[i]) << kept;
    }
}

TEST_F(SaveFilesTest, AFieldOfAnotherFormKeepsItsDefaultAndAllElseIsRead) {
    // Three forms are wrong here: text for a number, a number for a list, and text for a number
    // inside a list row. Each must cost only its own field.
    const std::string odd = Encrypted(R"({"MaleFanCount":7,"_userAge":"old","ContentsCoolTimeList":7,
        "FemaleFanCountDataList":[{"isMe":true,"fanCount":"many","nickName":"Ava"}]})");
    std::vector<std::string> told;
    OffLineDataUtility::KeptAside.Add(nullptr, [&](const std::string& file) { told.push_back(file); });
    // A shared_ptr runs its deleter even for a null pointer, so this removes the handler on every
    // way out, including an ASSERT that returns early. The handler refers to the local told and
    // must not outlive it.
    const std::shared_ptr<void> forget(nullptr, [](void*) { OffLineDataUtility::KeptAside.Clear(); });
    Testing::WriteFile(File("UserInfo"), odd);
    Testing::WriteFile(File("CharacterInfo"), Encrypted(R"({"MaleCharacterList":{"a":1},
        "FemaleCharacterList":[{"CharacterIndex":2,"PartsList":"hello"},{"CharacterIndex":3,"PartsList":[10101]}]})"));
    Saves().LoadOffLineData();

    const LocalUserInfoData& user = Saves().UserInfo();
    EXPECT_EQ(user.MaleFanCount, 7);
    EXPECT_EQ(user.UserAge(), 0);
    ASSERT_EQ(user.FemaleFanCountDataList.size(), 1u);
    // The row survives with its name although its fan count could not be read.
    EXPECT_EQ(user.FemaleFanCountDataList[0].nickName, "Ava");
    EXPECT_EQ(user.FemaleFanCountDataList[0].fanCount, 0);
    const LocalCharacterInfoData& characters = Saves().CharacterInfo();
    EXPECT_TRUE(characters.MaleCharacterList.empty());
    ASSERT_EQ(characters.FemaleCharacterList.size(), 2u);
    // Text in place of a list gives an empty list, and the next character is still read in full.
    EXPECT_TRUE(characters.FemaleCharacterList[0].PartsList.empty());
    EXPECT_EQ(characters.FemaleCharacterList[1].PartsList, std::vector<int>{10101});
    // The file as it was is kept once, and the file holds what was read, so that the next start reads it whole.
    EXPECT_EQ(Testing::ReadFile(File("UserInfo", ".unreadable")), odd);
    // The order is the one in which the files are loaded, and each is reported once.
    EXPECT_THAT(told, testing::ElementsAre(OffLineDataManager::UserInfoPath, OffLineDataManager::CharacterInfoPath));
    told.clear();
    // The second load meets the rewritten files, so it reports nothing and makes no further
    // copies.
    Saves().LoadOffLineData();
    EXPECT_TRUE(told.empty());
    EXPECT_FALSE(exists(File("UserInfo", ".unreadable.2")));
    EXPECT_FALSE(exists(File("CharacterInfo", ".unreadable.2")));
    EXPECT_EQ(Saves().UserInfo().MaleFanCount, 7);
    EXPECT_EQ(Saves().UserInfo().FemaleFanCountDataList.at(0).nickName, "Ava");
    EXPECT_EQ(Saves().CharacterInfo().FemaleCharacterList.at(1).PartsList, std::vector<int>{10101});
}

TEST_F(SaveFilesTest, ARefusedWriteKeepsTheOldFileAndIsTold) {
    Saves().LoadOffLineData();
    Saves().UserInfo().AddFanCount(Gender::Male, 1);
    // AddFanCount has already saved by itself, so this is the file with a count of 1.
    const std::string before = Testing::ReadFile(File("UserInfo"));

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 100 bytes, too few for this file. The hard limit stays, because
    // an ordinary process could not raise it again.
    const rlimit nearlyFull{100, limit.rlim_max};
    // SIGXFSZ would end the process by default. When it is ignored, the write fails with an error
    // that the program can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    Saves().UserInfo().AddFanCount(Gender::Male, 1);
    // The limit covers every file the process writes, so it is lifted before the checks, whose own
    // output may go to a file.
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(Testing::ReadFile(File("UserInfo")), before);
    // The new count stays in memory although it did not reach the disk.
    EXPECT_EQ(Saves().UserInfo().MaleFanCount, 2);
    EXPECT_THAT(console, testing::ElementsAre(HasSubstr("UserInfo.data is not saved")));
}

TEST_F(SaveFilesTest, AProcessKilledWhileSavingLeavesEachFileOldOrNew) {
    // Two states whose files differ in length, so that any mixture of them shows.
    const auto save = [](int size) {
        // The size drives a list in each of the five files: 100 gives 100 numbers, 2 setups and 50
        // backgrounds, while 700 gives 700, 14 and 350.
        Saves().UserInfo().AppRecommendExceptList.assign(size, size);
        Saves().CharacterInfo().MainUserAvatar.PartsList.assign(size, size);
        Saves().DecorationInfo().DecorationInfoDataList.assign(size / 50, {});
        Saves().PurchaseInfo().ADPurchasePartsItemList.assign(size, size);
        Saves().CustomBGInfo().CustomBGList.assign(size / 2, {});
        Saves().SaveAll();
    };
    const int sizes[] = {100, 700};
    // Holds the two contents allowed for each file. This works because saving the same state again
    // gives the same bytes.
    std::map<std::string, std::set<std::string>> whole;
    const auto start = std::chrono::steady_clock::now();
    for (const int size : sizes) {
        save(size);
        for (const auto& [name, json] : FullFiles) whole[name].insert(Testing::ReadFile(File(name)));
    }
    // The time of both saves sets the range of the delays below, so that kills are spread over the
    // whole cycle on fast and slow machines alike.
    const auto cycle = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

    // The fixed seed repeats the same random sequence in each run.
    std::mt19937 random(1);
    std::set<std::string> seen;
    for (int round = 0; round < 200; ++round) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // The child never leaves this loop, so it cannot run on into the rest of the test.
            // Starting at the round number makes rounds begin with the short and the long state in
            // turn.
            for (int turn = round;; ++turn) save(sizes[turn % 2]);
        }
        usleep(random() % std::clamp<int64_t>(cycle.count(), 5'000, 50'000));
        // SIGKILL cannot be caught, so the child gets no chance to finish or tidy up a write.
        kill(child, SIGKILL);
        // The child must be gone before its files are read, or they could still change; waiting
        // also releases its process entry.
        waitpid(child, nullptr, 0);
        for (const auto& [name, contents] : whole) {
            const std::string content = Testing::ReadFile(File(name));
            // Anything but one of the two whole contents, including a missing or shortened file,
            // stops the test at that round.
            ASSERT_TRUE(contents.contains(content)) << name << " in round " << round;
            seen.insert(content);
        }
    }
    // The parent left one content in each of the five files. If no child had replaced a file, at
    // most five contents would have been seen, so a sixth proves that the kills met real saving.
    EXPECT_GT(seen.size(), whole.size()) << "no child lived long enough to save";
}

}  // namespace
}  // namespace Lumo
