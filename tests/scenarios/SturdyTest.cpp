#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "data/saves/OffLineDataManager.h"
#include "delivery/bundles/ResourceLoad.h"
#include "delivery/login/LoginManager.h"
#include "engine/render/Bitmap.h"
#include "platform/Config.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "tests/scenarios/FirstStart.h"
#include "tests/scenarios/Scenario.h"
#include "tests/scenarios/ShowScenario.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HttpsServer.h"

namespace Drive {
namespace {

namespace fs = std::filesystem;
using namespace Lumo;

constexpr int CharactersPerGender = 3, Setups = 2, Backgrounds = 1;

/// What a profile holds that a player made and would miss.
struct Holdings {
    size_t characters = 0, setups = 0, backgrounds = 0;
    bool operator==(const Holdings&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Holdings& held) {
    return out << fmt::format("{} characters, {} setups, {} backgrounds", held.characters, held.setups,
                              held.backgrounds);
}

constexpr Holdings Full = {2 * size_t{CharactersPerGender}, Setups, Backgrounds};

Holdings Held() {
    OffLineDataManager& saves = OffLineDataManager::Instance();
    return {saves.CharacterInfo().FemaleCharacterList.size() + saves.CharacterInfo().MaleCharacterList.size(),
            saves.DecorationInfo().DecorationInfoDataList.size(), saves.CustomBGInfo().CustomBGList.size()};
}

/// A whole first start with the download, then characters of both genders, studio setups and a background of the
/// player's own. The third saved character brings the request for a review.
std::string FillingLines(const fs::path& picture) {
    const std::string plus = "tap CharacterItemUI.OnClickCharacterPlusBtn\nwait 0.6\n";
    const std::string toSlots =
        "tap BottomMenuContoller.OnClickSelectMenuButton(1)\nuntil page DressRoom\ntap DressRoomUI.OnClickSave\n"
        "wait 0.5\n";
    const std::string closeSlots = "tap CharacterSoltScrollController.OnClickSlotClose\nwait 0.3\n";
    std::string lines = FirstStart::ToHub + toSlots + plus + plus + closeSlots;
    lines +=
        "tap BottomMenuContoller.OnClickSelectMenuButton(2)\nuntil page Main\ntap MainMenuScene.OnClickChangeGender\n"
        "tap MessageBox.ClickConfirmBtn\nwait 0.5\n";
    lines += toSlots + plus + "until popup ReviewPop\nback\nwait 0.5\n" + plus + closeSlots;
    lines +=
        "tap BottomMenuContoller.OnClickSelectMenuButton(4)\nuntil page Deco\ntap PhotoStudioMenuScene.OnClickSave\n";
    for (int setup = 0; setup < Setups; ++setup)
        lines += "tap PhotoStudioDecorationSaveScrollItemUI.OnClickSave\nwait 0.6\n";
    lines += fmt::format(
        "tap PhotoStudioMenuScene.EnableButtomScrollMenu(true)\nwait 0.5\n"
        "tap PhotoStudioMenuScrollItem.OnClickSelect(1)\nservice picker {}\n",
        picture.string());
    for (int background = 0; background < Backgrounds; ++background)
        lines +=
            "tap PhotoStudioBgScrollItemUI.OnClickImportImage\n"
            "tap CustomBGController.OnClickSaveCustomBGBtn\nwait 0.6\n";
    return lines;
}

/// A data folder that an earlier run of the game filled.
class SturdyScenario : public Scenario {
protected:
    static Platform::ByteView SaveKey() {
        static const Platform::Config settings = Platform::Config::Defaults();
        return Platform::AsBytes(settings.Get("save_key"));
    }
    /// The record in a save file; nothing when the file does not decrypt.
    static std::optional<Value> ReadRecord(const fs::path& file) {
        const auto plain = Platform::Crypto::AesDecrypt(Platform::AsBytes(Testing::ReadFile(file)), SaveKey());
        if (!plain) return std::nullopt;
        return Value::FromJson(Platform::AsText(*plain));
    }
    static void WriteRecord(const fs::path& file, const Value& record) {
        Testing::WriteFile(
            file, Platform::AsText(*Platform::Crypto::AesEncrypt(Platform::AsBytes(record.ToJson()), SaveKey())));
    }

    void FillProfile() {
        const fs::path picture = _folder / "picked.png";
        Testing::WriteFile(picture, Engine::Bitmap(1080, 1920, {0xB9, 0xA2, 0xF0, 255}).EncodePng());
        PlayAnotherRun(FillingLines(picture));
    }
    void GoOffline() {
        _options.device.settings["content_root"] = _folder / "no-server";
        Play("service network off");
    }

    /// Answers whatever the start asks, as a player would, until the hub's main page is at rest.
    void ReachTheHub() {
        for (int step = 0; step < 30 && !Try("expect page Main")["ok"].AsBool(); ++step) {
            const Value dump = Dump();
            const std::string top = dump["popups"].Items().empty() ? "" : dump["popups"].Items().front().AsText();
            if (top == "PushAgreePop") {
                Play("tap PushAgreePop.OnClickAgree");
            } else if (top == "AgePop") {
                Play("wait 1\ntap AgeScrollController.OnClickUp\nwait 1\ntap AgeScrollController.OnClickCheckButton");
            } else if (top == "AssetBundlePop") {
                Play("tap AssetBundlePop.OnClickConfirm");
            } else if (Try("expect target TitleScene.OnClickStart")["ok"].AsBool()) {
                Play("wait 0.5\ntap TitleScene.OnClickStart\nuntil scene Main");
            } else {
                Play("wait 0.5");
            }
        }
        Play("until page Main");
    }
};

struct MonkeyRun {
    const char* name;
    bool full, offline;
    uint64_t seed;
};

void PrintTo(const MonkeyRun& run, std::ostream* out) {
    *out << run.name << " seed " << run.seed;
}

class MonkeyScenario : public SturdyScenario, public testing::WithParamInterface<MonkeyRun> {};

// A random player meets no error, sanitizer report or dead end. Longer runs: `corvane-drive --seed N` with `monkey`.
TEST_P(MonkeyScenario, PlaysWithoutFault) {
    constexpr int Actions = 500;
    _options.game.seed = GetParam().seed;
    if (GetParam().full) FillProfile();
    if (GetParam().offline) GoOffline();
    if (GetParam().full) ReachTheHub();
    // On a new profile the monkey answers the first start itself.
    Play(fmt::format("monkey {}", Actions));
}

INSTANTIATE_TEST_SUITE_P(Runs, MonkeyScenario,
                         testing::Values(MonkeyRun{"New", false, false, 11}, MonkeyRun{"NewOffline", false, true, 12},
                                         MonkeyRun{"Full", true, false, 13}, MonkeyRun{"FullOffline", true, true, 14}),
                         [](const auto& info) { return std::string(info.param.name); });

enum class Harm { CutShort, Garbled, Emptied };

struct Damage {
    const char* name;
    const char* file;
    /// What the profile still holds after the start that found the damage. A new record of characters has the one
    /// that the hub shows.
    Holdings kept;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.file;
}

class DamageScenario : public SturdyScenario, public testing::WithParamInterface<std::tuple<Damage, Harm>> {
protected:
    static void Spoil(const fs::path& file, Harm harm) {
        std::string bytes = Testing::ReadFile(file);
        switch (harm) {
            case Harm::CutShort: bytes.resize(bytes.size() / 2); break;
            case Harm::Garbled: {
                std::mt19937 random(7);
                for (char& byte : bytes) byte = static_cast<char>(random());
                break;
            }
            case Harm::Emptied: bytes.clear(); break;
        }
        Testing::WriteFile(file, bytes);
    }
};

// Each stored file in turn is damaged: the game still reaches the hub, and keeps all that can still be read.
TEST_P(DamageScenario, TheGameStartsAndKeepsWhatIsReadable) {
    const auto& [damage, harm] = GetParam();
    FillProfile();
    const fs::path file = DataFolder() / damage.file;
    ASSERT_TRUE(fs::is_regular_file(file)) << file;
    Spoil(file, harm);

    ReachTheHub();
    EXPECT_EQ(Held(), damage.kept);
    if (fs::path(damage.file).extension() == ".data" && fs::path(damage.file).parent_path() == "Data") {
        EXPECT_TRUE(fs::exists(file.string() + ".unreadable")) << "the damaged file is kept aside";
        Play("until text SAVE_MSG_UNREADABLE\ntap MessageBox.ClickConfirmBtn\nuntil not popup MessageBox");
    } else {
        Play("wait 1\nexpect not text SAVE_MSG_UNREADABLE");
    }

    if (fs::path(damage.file).parent_path() == "Bundle/parts") {
        // A bundle that cannot be opened goes, so that the next start fetches it again.
        const std::string bundle = fs::path(damage.file).lexically_relative("Bundle").string();
        EXPECT_FALSE(ResourceLoad::Locate(bundle, {}).source);
        EXPECT_FALSE(ResourceLoad::IsCached(bundle));
        EXPECT_FALSE(fs::exists(file));
    }
}

const Damage Damages[] = {
    {"User", "Data/UserInfo.data", Full},
    {"Characters", "Data/CharacterInfo.data", {1, Setups, Backgrounds}},
    {"Setups", "Data/DecorationInfo.data", {Full.characters, 0, Backgrounds}},
    {"Purchases", "Data/PurchaseInfo.data", Full},
    {"Backgrounds", "Data/CustomBG.data", {Full.characters, Setups, 0}},
    {"BundleList", "bundleInfo.data", Full},
    {"BundleFileList", "bundlefileInfo.data", Full},
    {"HairBundle", "Bundle/parts/h", Full},
    {"CharacterPicture", "LocalScreenShot/Character_Female1.png", Full},
    {"SetupPicture", "LocalScreenShot/ScreendShot_1.png", Full},
    {"BackgroundPicture", "LocalScreenShot/CustomBG/CustomBG_0.png", Full},
    {"Settings", "settings.json", Full},
};

constexpr const char* Harms[] = {"CutShort", "Garbled", "Emptied"};

void PrintTo(Harm harm, std::ostream* out) {
    *out << Harms[static_cast<int>(harm)];
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Damage, Harm>>& info) {
    return std::string(std::get<0>(info.param).name) + Harms[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Files, DamageScenario,
                         testing::Combine(testing::ValuesIn(Damages),
                                          testing::Values(Harm::CutShort, Harm::Garbled, Harm::Emptied)),
                         NameOf);

/// A save file that decrypts, with values that no run of the game writes.
struct Absurdity {
    const char* name;
    const char* file;
    void (*change)(Value& record);
    Holdings kept;
    /// A field that cannot be read costs what it held, which the player is told.
    bool isToldAsUnreadable = false;
};

void PrintTo(const Absurdity& absurdity, std::ostream* out) {
    *out << absurdity.name;
}

constexpr int64_t LastTick = 3155378975999999999;

void ForEachIn(Value& record, std::string_view list, const std::function<void(Value&)>& change) {
    for (Value& item : record.Find(list)->Items()) change(item);
}

const Absurdity Absurdities[] = {
    {"UnknownParts", "CharacterInfo",
     [](Value& record) {
         ForEachIn(record, "FemaleCharacterList", [](Value& character) {
             character.Set("PartsList", Value::List({999999, -5, 10101, 10101}));
             character.Set("SkinColorIndex", -7);
             character.Set("MotionIndex", 99999);
         });
         ForEachIn(record, "MaleCharacterList", [](Value& character) { character.Set("CharacterIndex", -3); });
     },
     Full},
    {"WrongTypes", "CharacterInfo",
     [](Value& record) {
         Value& first = record.Find("FemaleCharacterList")->Items().front();
         first.Set("PartsList", "hello");
         first.Set("Gender", Value::Map());
     },
     Full, true},
    {"ManyCharacters",
     "CharacterInfo",
     [](Value& record) {
         std::vector<Value> many;
         for (int slot = 1; slot <= 500; ++slot) many.push_back(record["FemaleCharacterList"].Items().front());
         for (int slot = 0; slot < 500; ++slot) many[slot].Set("CharacterIndex", slot + 1);
         record.Set("FemaleCharacterList", Value::List(std::move(many)));
     },
     {500 + CharactersPerGender, Setups, Backgrounds}},
    {"UserOutOfRange", "UserInfo",
     [](Value& record) {
         record.Set("_lastMainSceneAvatarIndex", 99999);
         record.Set("MaleGradeIndex", -3);
         record.Set("FemaleGradeIndex", 999);
         record.Set("MaleFanCount", INT_MIN);
         record.Set("FemaleFanCount", INT_MAX);
         record.Set("FemalePrevMyRank", -5);
         record.Set("_femalenickName", std::string(5000, 'N'));
         record.Set("AdCount", -1);
         record.Set("_userAge", -4);
     },
     Full},
    {"DatesFarAhead", "UserInfo",
     [](Value& record) {
         for (const char* time : {"LastLoginBinaryTime", "AppInstall", "RewardBinaryTime", "ADPackageRewardBinaryTime",
                                  "UserUpdateFemaleGradePopupTime"})
             record.Set(time, LastTick);
         record.Set("AppInstallDay", INT_MAX);
         Value coolTimes = Value::List();
         for (const int show : {-1, 1, 99999}) {
             Value coolTime = Value::Map();
             coolTime.Set("ContentsIndex", show);
             coolTime.Set("CoolTimeEnd", LastTick);
             coolTimes.Add(std::move(coolTime));
         }
         record.Set("ContentsCoolTimeList", std::move(coolTimes));
     },
     Full},
    {"SetupsOutOfRange", "DecorationInfo",
     [](Value& record) {
         ForEachIn(record, "DecorationInfoDataList", [](Value& setup) {
             setup.Set("BGItemIndex", 99999);
             setup.Set("IsCustomBG", true);
             Value& avatar = *setup.Find("PhotoStudioAvatarInfo");
             avatar.Set("Gender", 5);
             avatar.Set("PartsList", Value::List({7, -7}));
             avatar.Set("AnimationIndex", -1);
             avatar.Set("Scale", Value::List({1e30, -1e30, 0.0}));
         });
     },
     Full},
    {"PurchasesOutOfRange", "PurchaseInfo",
     [](Value& record) {
         Value package = Value::Map();
         package.Set("Index", 99999);
         package.Set("PurchasePartsIndexTypeIndexs", Value::List({-1, 123456789}));
         package.Set("EndTime", LastTick);
         record.Set("AdPackage", std::move(package));
         record.Set("ADPurchasePartsItemList", Value::List({-5, 0, 99999999}));
         record.Set("TodayRefreshAdPackage", INT_MAX);
     },
     Full},
    {"BackgroundsOutOfRange",
     "CustomBG",
     [](Value& record) {
         Value backgrounds = Value::List();
         for (const int index : {-1, 99999, 0, 0}) {
             Value background = Value::Map();
             background.Set("Index", index);
             backgrounds.Add(std::move(background));
         }
         record.Set("CustomBGList", std::move(backgrounds));
     },
     {Full.characters, Setups, 4}},
};

class AbsurdScenario : public SturdyScenario, public testing::WithParamInterface<Absurdity> {
protected:
    static void Change(const fs::path& file, void (*change)(Value&)) {
        std::optional<Value> record = ReadRecord(file);
        ASSERT_TRUE(record);
        change(*record);
        WriteRecord(file, *record);
    }
};

// Every page opens and a short play goes on, with what could be read kept.
TEST_P(AbsurdScenario, EveryPageOpensAndWhatIsReadableIsKept) {
    FillProfile();
    Change(DataFolder() / fmt::format("Data/{}.data", GetParam().file), GetParam().change);
    ReachTheHub();
    EXPECT_EQ(Held(), GetParam().kept);
    if (GetParam().isToldAsUnreadable)
        Play("until text SAVE_MSG_UNREADABLE\ntap MessageBox.ClickConfirmBtn\nuntil not popup MessageBox");
    for (const int page : {1, 3, 0, 2, 4})
        Play(fmt::format("tap BottomMenuContoller.OnClickSelectMenuButton({})\nwait 1.5", page));
    Play("tap PhotoStudioMenuScene.OnClickBackMain\ntap MessageBox.ClickConfirmBtn\nuntil page Main\nmonkey 150");
}

INSTANTIATE_TEST_SUITE_P(Saves, AbsurdScenario, testing::ValuesIn(Absurdities),
                         [](const auto& info) { return std::string(info.param.name); });

const std::string ToSlots =
    "tap BottomMenuContoller.OnClickSelectMenuButton(1)\nuntil page DressRoom\ntap DressRoomUI.OnClickSave\nwait 0.5\n";
const std::string SaveLook = "tap CharacterItemUI.OnClickCharacterPlusBtn\nwait 0.6\n";

// Killed at random moments while it saves look after look, the game leaves every save file whole: each start finds
// them all readable, with at least the looks that the run before it saved.
TEST_F(SturdyScenario, AKillAtAnyMomentLosesNothingThatWasSaved) {
    FillProfile();
    const auto savedLooks = [&] {
        size_t looks = 0;
        for (const auto& entry : fs::recursive_directory_iterator(DataFolder())) {
            EXPECT_EQ(entry.path().string().find(".unreadable"), std::string::npos) << entry.path();
            if (entry.path().extension() != ".data" || entry.path().parent_path().filename() != "Data") continue;
            const std::optional<Value> record = ReadRecord(entry.path());
            EXPECT_TRUE(record && record->IsMap()) << entry.path() << " does not decrypt";
            if (record && entry.path().stem() == "CharacterInfo")
                looks = (*record)["FemaleCharacterList"].Items().size() + (*record)["MaleCharacterList"].Items().size();
        }
        return looks;
    };
    std::mt19937 random(23);
    size_t before = savedLooks();
    for (int run = 0; run < 5; ++run) {
        const auto delay = std::chrono::milliseconds(500 + random() % 2500);
        const auto saveUntilKilled = [&] {
            const std::jthread killer([delay] {
                std::this_thread::sleep_for(delay);
                kill(getpid(), SIGKILL);
            });
            Play(FirstStart::PressStart + ToSlots);
            // Past thirty looks of a gender, or under the request for a review, the back key clears the way.
            for (;;)
                for (const char* line : {"tap CharacterItemUI.OnClickCharacterPlusBtn", "wait 0.2"})
                    if (!Try(line)["ok"].AsBool() || !Dump()["popups"].Items().empty()) Try("back");
        };
        EXPECT_EXIT(saveUntilKilled(), testing::KilledBySignal(SIGKILL), "")
            << "killed after " << delay.count() << " ms";
        const size_t after = savedLooks();
        EXPECT_GE(after, before) << "killed after " << delay.count() << " ms";
        before = after;
    }
    ReachTheHub();
    EXPECT_EQ(Held().characters, before);
}

// Progress that could not be read is not lost without a word: the first arrival in the hub tells it, in the player's
// language, and no later one does.
TEST_F(SturdyScenario, AnUnreadableSaveIsToldOnceOnTheWayToTheHub) {
    _options.device.settings["language"] = "de_DE";
    PlayAnotherRun(FirstStart::ToHub);
    Testing::WriteFile(DataFolder() / "Data/UserInfo.data", "not a save");
    Testing::WriteFile(DataFolder() / "Data/DecorationInfo.data", std::string(64, 'x'));
    ReachTheHub();
    Play(
        "until text SAVE_MSG_UNREADABLE\nwait 0.5\nshot unreadable-save.png\ntap MessageBox.ClickConfirmBtn\n"
        "until not popup MessageBox\nexpect not text SAVE_MSG_UNREADABLE");
    EXPECT_TRUE(fs::exists(DataFolder() / "Data/UserInfo.data.unreadable"));
    EXPECT_TRUE(fs::exists(DataFolder() / "Data/DecorationInfo.data.unreadable"));
    Play(R"(tap MainMenuScene.OnClickOpenSetting
        tap OptionPop.OnClickLanguagePop
        tap OptionLanguageUIScrollItem.OnClickLanguage#1
        tap MessageBox.ClickConfirmBtn
        until not scene Main
        until page Main
        wait 2
        expect not popup MessageBox)");
    PlayAnotherRun(FirstStart::PressStart + "wait 2\nexpect not popup MessageBox");
}

// A save that the storage refuses is not passed off as kept: the player is told, once until a save goes through.
TEST_F(SturdyScenario, ARefusedSaveIsTold) {
    Play(FirstStart::ToHub + ToSlots);
    const fs::path record = DataFolder() / "Data/CharacterInfo.data";
    const auto refuse = [&] {
        fs::remove(record);
        fs::create_directories(record / "in the way");
    };
    refuse();
    Play(SaveLook + "until text SAVE_MSG_NOT_SAVED\ntap MessageBox.ClickConfirmBtn\nwait 0.5\n" + SaveLook +
         "expect not text SAVE_MSG_NOT_SAVED");
    fs::remove_all(record);
    Play(SaveLook + "expect not text SAVE_MSG_NOT_SAVED");
    EXPECT_TRUE(ReadRecord(record));
    // The third look asks for a review.
    if (Try("expect popup ReviewPop")["ok"].AsBool()) Play("back\nwait 0.5");
    refuse();
    Play(SaveLook + "until text SAVE_MSG_NOT_SAVED");
}

// A refused write of the settings is told by the same notice, and shares its once-only rule with the saves.
TEST_F(SturdyScenario, ARefusedSettingIsToldLikeASave) {
    Play(FirstStart::ToHub + "tap MainMenuScene.OnClickOpenSetting\nuntil popup OptionPop");
    const fs::path settings = DataFolder() / "settings.json", record = DataFolder() / "Data/CharacterInfo.data";
    const auto block = [](const fs::path& file) {
        fs::remove(file);
        fs::create_directories(file / "in the way");
    };
    const std::string toggle = "tap OptionPop.OnClickBGMSound\nwait 0.5\n";
    block(settings);
    Play(toggle + "until text SAVE_MSG_NOT_SAVED\ntap MessageBox.ClickConfirmBtn\nwait 0.5\n" + toggle +
         "expect not text SAVE_MSG_NOT_SAVED");
    // Told once: a refused save of a look is quiet while the settings are still refused.
    block(record);
    Play("tap OptionPop.OnClickClose\nwait 0.5\n" + ToSlots + SaveLook + "expect not text SAVE_MSG_NOT_SAVED");
    fs::remove_all(settings);
    fs::remove_all(record);
    Play(SaveLook +
         "tap CharacterSoltScrollController.OnClickSlotClose\nwait 0.3\n"
         "tap BottomMenuContoller.OnClickSelectMenuButton(2)\nuntil page Main\n"
         "tap MainMenuScene.OnClickOpenSetting\nuntil popup OptionPop\n" +
         toggle + "expect not text SAVE_MSG_NOT_SAVED");
    // Three taps from on: the write that went through holds the last of them.
    EXPECT_EQ(Value::FromJson(Testing::ReadFile(settings))["BgmVolume"].AsReal(), 0.0);
    block(settings);
    Play(toggle + "until text SAVE_MSG_NOT_SAVED");
}

// With the clock set back a year after a long play, the game starts, keeps everything and plays on; and so it does
// when the clock is right again.
TEST_F(SturdyScenario, TheClockSetBackAYear) {
    FillProfile();
    const std::string later = _options.device.now;
    _options.device.now = "2026-03-01 10:00:00";
    ReachTheHub();
    EXPECT_EQ(Held(), Full);
    for (const int page : {1, 3, 0, 2, 4})
        Play(fmt::format("tap BottomMenuContoller.OnClickSelectMenuButton({})\nwait 1.5", page));
    Play(
        "tap PhotoStudioMenuScene.OnClickBackMain\ntap MessageBox.ClickConfirmBtn\nuntil page Main\n"
        "tap MainMenuScene.OnClickPlayGame\nuntil scene Contents\nmonkey 150");
    _options.device.now = later;
    PlayAnotherRun(FirstStart::PressStart + "monkey 100");
}

// A save with a field of the wrong type is read in part: the player is told once, as for an unreadable file, the file
// as it was is kept aside once, and what was read is written back, so that the next start reads it whole and is silent.
TEST_F(SturdyScenario, ASaveReadInPartIsToldOnceAndWrittenBackWhole) {
    PlayAnotherRun(FirstStart::ToHub);
    const fs::path characters = DataFolder() / "Data/CharacterInfo.data", user = DataFolder() / "Data/UserInfo.data";
    Value look = *ReadRecord(characters), profile = *ReadRecord(user);
    profile.Set("AppInstall", 639394920000000001);
    profile.Set("MaleFanCount", 321);
    Value oddLook = look, oddProfile = profile;
    oddLook.Find("MainUserAvatar")->Set("SkinColorIndex", "pale");
    oddProfile.Set("FemaleFanCount", "many");
    WriteRecord(characters, oddLook);
    WriteRecord(user, oddProfile);
    const std::string keptLook = Testing::ReadFile(characters), keptProfile = Testing::ReadFile(user);

    ReachTheHub();
    Play(
        "until text SAVE_MSG_UNREADABLE\ntap MessageBox.ClickConfirmBtn\nuntil not popup MessageBox\nwait 1\n"
        "expect not text SAVE_MSG_UNREADABLE");
    EXPECT_EQ(Testing::ReadFile(characters.string() + ".unreadable"), keptLook);
    EXPECT_EQ(Testing::ReadFile(user.string() + ".unreadable"), keptProfile);
    // Only the field that could not be read took its default; the rest is as it was.
    look.Find("MainUserAvatar")->Set("SkinColorIndex", 0);
    EXPECT_EQ(ReadRecord(characters)->ToJson(), look.ToJson());
    const LocalUserInfoData& read = OffLineDataManager::Instance().UserInfo();
    EXPECT_EQ(read.AppInstall, 639394920000000001);
    EXPECT_EQ(read.MaleFanCount, 321);
    EXPECT_EQ(read.FemaleFanCount, 0);

    PlayAnotherRun(FirstStart::PressStart + "wait 2\nexpect not popup MessageBox");
    for (const fs::path& file : {characters, user}) {
        EXPECT_FALSE(fs::exists(file.string() + ".unreadable.2")) << file;
        EXPECT_TRUE(ReadRecord(file)) << file;
    }
}

// A look of one figure that names an item of the other is drawn without it, as one that names an unknown item.
TEST_F(SturdyScenario, ALookDropsTheOtherFiguresItems) {
    PlayAnotherRun(FirstStart::ToHub);
    const fs::path characters = DataFolder() / "Data/CharacterInfo.data";
    Value record = *ReadRecord(characters);
    ForEachIn(record, "FemaleCharacterList", [](Value& look) {
        std::vector<Value> parts;
        for (const Value& item : look["PartsList"].Items())
            parts.emplace_back(item.AsInteger() == 10101 ? 20101 : item.AsInteger());
        look.Set("PartsList", Value::List(std::move(parts)));
    });
    WriteRecord(characters, record);

    ReachTheHub();
    Play(
        "tap BottomMenuContoller.OnClickSelectMenuButton(1)\nuntil page DressRoom\nwait 1\n"
        "shot sturdy/other-figures-item.png");
    const Value dump = Dump();
    EXPECT_EQ(dump["gender"].AsText(), "Female");
    std::vector<int64_t> worn;
    for (const Value& item : dump["worn"].Items()) worn.push_back(item.AsInteger());
    EXPECT_THAT(worn, testing::Not(testing::Contains(20101)));
    EXPECT_THAT(worn, testing::Contains(10101)) << "the figure's own default hair takes its place";
}

// The back key on the photo screen does what its back arrow does: it leads back to the studio.
TEST_F(SturdyScenario, BackOnThePhotoScreenLeadsToTheStudio) {
    Play(FirstStart::ToHub + "tap BottomMenuContoller.OnClickSelectMenuButton(4)\nuntil page Deco\nwait 0.5");
    const std::string photoScreen =
        "tap PhotoStudioMenuScene.OnClickPhotoMenu\nuntil target PhotoStudioCaptureUI.OnClickCapture\n";
    Play(photoScreen + "tap PhotoStudioMenuScene.OnClickToggleMenuEnable\nwait 0.5");
    const Value byArrow = Dump();
    Play(photoScreen + "back\nwait 0.5\nshot sturdy/back-from-photo-screen.png");
    const Value byKey = Dump();
    EXPECT_EQ(byKey["page"].AsText(), "Deco");
    EXPECT_THAT(byKey["popups"].Items(), testing::IsEmpty()) << "no quit question";
    EXPECT_EQ(byKey["targets"].ToJson(), byArrow["targets"].ToJson());
    Play("expect not target PhotoStudioCaptureUI.OnClickCapture\nexpect target PhotoStudioMenuScene.OnClickPhotoMenu");
}

class NoPortalScenario : public SturdyScenario, public testing::WithParamInterface<const char*> {};

// Without the system's chooser, opener or share sheet, the player is told in their language what could not open,
// and no picture is said to have failed.
TEST_P(NoPortalScenario, WhatCouldNotOpenIsTold) {
    _options.device.settings["language"] = GetParam();
    const fs::path shots = fs::path("sturdy/no-portal") / GetParam();
    const auto told = [&](const std::string& key, const std::string& name) {
        return fmt::format(
            "until text {}\nwait 0.5\nshot {}\ntap MessageBox.ClickConfirmBtn\nuntil not popup MessageBox\n", key,
            (shots / (name + ".png")).string());
    };
    PlayAnotherRun(FirstStart::ToHub);
    Play("service portal off\nuntil target TitleScene.OnClickWeb\ntap TitleScene.OnClickWeb\n" +
         told("SYSTEM_MSG_NO_LINK", "title-web") + FirstStart::PressStart);
    Play(
        "tap BottomMenuContoller.OnClickSelectMenuButton(4)\nuntil page Deco\n"
        "tap PhotoStudioMenuScrollItem.OnClickSelect(1)\nwait 0.5\ntap PhotoStudioBgScrollItemUI.OnClickImportImage\n" +
        told("SYSTEM_MSG_NO_FILE_CHOOSER", "my-photo") + "expect not text MAIN_BG_IMAGE_FAIL\n");
    Play(
        "tap PhotoStudioMenuScene.OnClickPhotoMenu\nuntil target PhotoStudioCaptureUI.OnClickShare\n"
        "tap PhotoStudioCaptureUI.OnClickShare\n" +
        told("SYSTEM_MSG_NO_SHARE_SHEET", "share") + "tap PhotoStudioCaptureUI.OnClickTwitter\n" +
        told("SYSTEM_MSG_NO_LINK", "hashtag"));
    EXPECT_FALSE(Device().recording.CallsTo("share").empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, NoPortalScenario, testing::Values("ja_JP", "de_DE"),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

// The quit question over a running show holds it as the pause pop-up does: nothing moves and no note is judged until
// it is answered, and a player who stays goes on where the show was.
TEST_F(ShowScenario, TheQuitQuestionHoldsARunningShow) {
    EnterAsRegular();
    StartFreeShow();
    ExpectHeldUntilItGoesOn(
        "back\nuntil popup MessageBox\nexpect text OPTION_LOG_OUT",
        {"tap MessageBox.ClickCancelBtn\nuntil not popup MessageBox", "back\nuntil not popup MessageBox"}, 20,
        [this] { Play("shot sturdy/quit-question-over-show.png"); }, [] { EXPECT_EQ(Time::Scale(), 1); });
    for (int frame = 0; !IsResultOpen(); ++frame) {
        ASSERT_LT(frame, 90 * RunningGame::FramesPerSecond) << "the show goes on to its end";
        StepFrame();
    }
}

/// The baked content in a folder of the test's own, in which a file may be put in the place of one of the live folder.
class ContentScenario : public SturdyScenario {
protected:
    ContentScenario() {
        const fs::path baked = Platform::Files::ProgramFolder() / "content";
        fs::create_directories(root / Live);
        for (const auto& entry : fs::directory_iterator(baked / Live))
            fs::create_symlink(entry, root / Live / entry.path().filename());
        fs::create_symlink(baked / "corvane2-ios", root / "corvane2-ios");
        _options.device.settings["content_root"] = root.string();
    }

    /// Puts a named pipe in the place of `file`; nothing ever writes to it.
    void MakePipe(const std::string& file) const {
        fs::remove(root / Live / file);
        ASSERT_EQ(mkfifo((root / Live / file).c_str(), 0600), 0);
    }
    static bool IsOffline() { return LoginManager::Instance().IsOfflineMode(); }
    static std::string Shot(const std::string& name) {
        return (Platform::Files::ProgramFolder() / "shots" / (name + ".png")).string();
    }

    static inline const std::string Live = "corvane2-live/Android/";
    static inline const std::string UntilStartButton = "until target TitleScene.OnClickStart\n";
    static inline const std::string Download = "tap AssetBundlePop.OnClickConfirm\n";
    static inline const std::string ConfirmNotice =
        "until text INTRO_DOWNLOAD_FAILED\ntap MessageBox.ClickConfirmBtn\nuntil not popup MessageBox\n";
    const fs::path root = _folder / "content";
};

// A server that sends the manifest a byte a second, so that no stall is ever seen, holds the title no longer than a
// silent one: the start button comes within a minute, and the game goes on offline with what it has.
TEST_F(ContentScenario, ATricklingServerLetsThePlayerStartWithinAMinute) {
    const Testing::HttpsServer server{root};
    server.SetFault(Live + "Android", Testing::HttpsServer::Fault::Trickle);
    _options.device.settings = {{"content_root", server.Url()}, {"ca_file", server.Certificate()}};
    Play(FirstStart::AnswerQuestions + UntilStartButton + "expect not popup AssetBundlePop\n");
    EXPECT_TRUE(IsOffline());
    Play(FirstStart::PressStart);
}

// A named pipe in a local content folder, as the manifest or as a bundle, is a fetch that fails at once: the game
// starts, offline. Waiting for a writer would hold the title for ever.
TEST_F(ContentScenario, ANamedPipeAsTheManifestIsAFailedFetch) {
    MakePipe("Android");
    Play(FirstStart::AnswerQuestions + UntilStartButton + "expect not popup AssetBundlePop\n" + FirstStart::PressStart);
    EXPECT_TRUE(IsOffline());
}

TEST_F(ContentScenario, ANamedPipeAsABundleIsAFailedDownload) {
    MakePipe("sound");
    Play(FirstStart::AnswerQuestions + Download + ConfirmNotice + UntilStartButton + FirstStart::PressStart);
    EXPECT_TRUE(IsOffline());
    EXPECT_FALSE(ResourceLoad::IsCached("Sound"));
}

struct Speaker {
    const char* name;
    const char* locale;
};

void PrintTo(const Speaker& speaker, std::ostream* out) {
    *out << speaker.name;
}

class RefusedDownloadScenario : public ContentScenario, public testing::WithParamInterface<Speaker> {};

// A bundle that fails its hash after the player agreed to the download is told, once and in the player's language;
// the game goes on with what it has, and the next start asks again.
TEST_P(RefusedDownloadScenario, IsToldOnce) {
    fs::remove(root / Live / "sound");
    Testing::WriteFile(root / Live / "sound", "not the bundle that the manifest names");
    _options.device.settings["language"] = GetParam().locale;
    Play(FirstStart::AnswerQuestions + Download + "until text INTRO_DOWNLOAD_FAILED\nwait 0.5\nshot " +
         Shot(std::string("download-failed-") + GetParam().name) + "\n" + ConfirmNotice +
         "wait 2\nexpect not popup MessageBox\n" + UntilStartButton + FirstStart::PressStart +
         "wait 2\nexpect not text INTRO_DOWNLOAD_FAILED\n");
    EXPECT_TRUE(IsOffline());
    EXPECT_FALSE(ResourceLoad::IsCached("Sound"));
    PlayAnotherRun("until popup AssetBundlePop\n");
}

INSTANTIATE_TEST_SUITE_P(Languages, RefusedDownloadScenario,
                         testing::Values(Speaker{"German", "de_DE"}, Speaker{"Japanese", "ja_JP"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A settings file with a key given twice, or with a plain value for a group, stops the game before it opens a window:
// one line that names the key and says what is wrong, and exit status 2.
TEST(SturdySettings, AKeyTwiceOrAValueForAGroupIsOneLineAndStatusTwo) {
    const std::pair<const char*, const char*> cases[] = {
        {"platform: iOS\nlanguage: de_DE\nplatform: OSX\n",
         "my.yaml: line 3: setting 'platform' is given twice, first on line 1"},
        {"game_services: local\n", "my.yaml: setting 'game_services' is a group, not a single value"},
    };
    for (const auto& [content, expected] : cases) {
        const Testing::TemporaryFolder folder;
        Testing::WriteFile(folder / "my.yaml", content);
        Testing::ChildProcess game(
            {"sh", "-c",
             fmt::format("exec '{}' --config '{}' --data-dir '{}' 2>'{}'",
                         (Platform::Files::ProgramFolder() / "corvane").string(), (folder / "my.yaml").string(),
                         (folder / "data").string(), (folder / "said").string())});
        EXPECT_EQ(game.Wait(), 2) << content;
        const std::string said = Testing::ReadFile(folder / "said");
        EXPECT_THAT(said, testing::AllOf(testing::StartsWith("corvane: "), testing::HasSubstr(expected))) << content;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

}  // namespace
}  // namespace Drive
