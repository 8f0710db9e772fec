/*
 * Checks how options, language texts and remote preferences answer when their input is stored,
 * absent or faulty. The three suites are aliases of one fixture, which supplies the device,
 * Options() and the loaders for built-in and downloaded tables. A test puts its input in place
 * through the device, a setter or a loader, then asks the game's shared accessors. That state is
 * shared, so the order of loading, changing the language and asking matters.
 */
#include "core/sound/SoundManager.h"
#include "data/ConstantUtility.h"
#include "data/settings/PreferenceDataUtility.h"
#include "data/text/FontUtility.h"
#include "data/text/LanguageUtility.h"
#include "engine/text/Font.h"
#include "tests/data/DataTest.h"

namespace Lumo {
namespace {

using Preferences = PreferenceDataUtility;
using OptionsTest = DataTest;
using LanguageTest = DataTest;
using PreferenceTest = DataTest;

TEST_F(OptionsTest, AFirstRunFollowsTheDeviceWithoutStoringItsLanguage) {
    device.settings = std::make_unique<Platform::SettingsStore>(DataFile("empty"));
    device.language = "th_TH";
    // With no stored language th_TH decides, and the key stays absent afterwards, so the load
    // itself does not turn the device's language into a stored choice.
    Options().LoadOptionData();
    EXPECT_EQ(Options().LanguageType(), LanguageType::Thai);
    EXPECT_FALSE(device.settings->Has("LanguageType"));
    EXPECT_EQ(device.settings->GetFloat("SfxVolume"), 1);
    EXPECT_EQ(SoundManager::Instance().BGMVolume(), 1);
}

TEST_F(OptionsTest, StoredValuesComeBackAndReachTheSound) {
    Options().SetBGMVolume(0.3f);
    Options().SetMasterVolume(0.5f);
    Options().SetIsPushAgreePopState(true);
    Options().SetIsGuest(true);
    device.settings->SetInt("LocalPushState", 2);
    // Moves the sound away from what the setters gave it, so the 0.15 below (0.3 times 0.5) has to
    // come from the load by nextRun.
    SoundManager::Instance().ChangeBGMVolume(1, 1);

    OptionDataManager nextRun;
    nextRun.LoadOptionData();
    EXPECT_FLOAT_EQ(SoundManager::Instance().BGMVolume(), 0.15f);
    EXPECT_TRUE(nextRun.IsPushAgreePopState());
    // A stored 2 does not count as on, and the guest flag stays false until LoadSignInState reads
    // it.
    EXPECT_FALSE(nextRun.IsLocalPushState() || nextRun.IsGuest());
    nextRun.LoadSignInState();
    EXPECT_TRUE(nextRun.IsGuest());
    EXPECT_EQ(device.settings->GetText("LoginType"), "True");
}

TEST_F(LanguageTest, TextsFallBackToTheBuiltInTableAndThenToTheKey) {
    const std::string head = "Key,English,Korean,Indonesia\n-,-,-,-\n";
    // Rows may have fewer cells than the header. The missing Korean cell of TWO answers with the
    // key, while the present but empty English cell of the downloaded GONE answers with an empty
    // text and hides the built-in one.
    LoadBuiltIn({{"Language", head + "HELLO,Hello,안녕,Halo\nTWO,a\\nb\nGONE,old\nFANS,{0:N0} fans {1}"}});
    Download({{"Language", head + "GONE,,새"}});

    EXPECT_EQ(LanguageUtility::GetDescription("HELLO", LanguageType::Indonesian), "Halo");
    EXPECT_EQ(LanguageUtility::GetDescription("HELLO", LanguageType::Max), "Hello");
    EXPECT_EQ(LanguageUtility::GetDescription("HELLO", static_cast<LanguageType>(-4)), "Hello");
    EXPECT_EQ(LanguageUtility::GetDescription("TWO"), "a\nb");
    EXPECT_EQ(LanguageUtility::GetDescription("TWO", LanguageType::Korean), "TWO");
    EXPECT_EQ(LanguageUtility::GetDescription("GONE"), "");
    EXPECT_EQ(LanguageUtility::GetDescription("UNKNOWN"), "UNKNOWN");
    // The one argument fills {0:N0} with digit grouping; {1} has no argument and stays as written.
    EXPECT_EQ(LanguageUtility::GetDescriptionFormat("FANS", 1234), "1,234 fans {1}");
}

TEST_F(LanguageTest, TheDeviceLanguageIsTheDefault) {
    using enum LanguageType;
    // A plain zh falls back to English just as the unsupported sv_SE does, while zh_HK shares the
    // traditional script with zh_TW.
    const std::pair<const char*, LanguageType> cases[] = {
        {"ko_KR", Korean},
        {"fr", French},
        {"pt_BR", Portuguese},
        {"id_ID", Indonesian},
        {"sv_SE", English},
        {"", English},
        {"zh", English},
        {"zh_CN", ChineseSimplified},
        {"zh_TW", ChineseTraditional},
        {"zh_HK", ChineseTraditional},
    };
    for (const auto& [locale, language] : cases) {
        device.language = locale;
        EXPECT_EQ(LanguageUtility::GetDefaultLanguage(), language) << locale;
    }
}

TEST_F(LanguageTest, FontsAndNumbersFollowTheOption) {
    Options().SetLanguageType(LanguageType::German);
    EXPECT_EQ(TextFormat::ToString(1234, "n0"), "1.234");
    Options().SetLanguageType(LanguageType::ChineseTraditional);
    EXPECT_EQ(Engine::Font::Language(), "zh-Hant");
    EXPECT_NE(FontUtility::GetFontResource(LanguageType::Thai), nullptr);
}

TEST_F(PreferenceTest, AbsentAndFaultyValuesGiveDefaults) {
    for (const char* text :
         {"Key,Value\n", "Key,Value\n-,-\nINSPECT,1\nadpackage_count,many\nTEST_TYPE_A,type_a\nTEST_VERSION,''"}) {
        // The first table has no rows. In the second, 1 is not read as true, many is no number and
        // type_a differs in case from Type_A, so both tables give the same defaults.
        Preferences::Load(text);
        EXPECT_FALSE(Preferences::IsInspect() || Preferences::IsUnderVersion() || Preferences::IsTestEnverment());
        EXPECT_EQ(Preferences::GetTestTypeA(), ABTestType::None);
        EXPECT_EQ(ConstantUtility::AD_PACKAGE_REWARD_CHARACTER_DECORATION_COUNT(), 2);
        EXPECT_EQ(ConstantUtility::Market_URL(), device.config.Get("market_url"));
    }
}

TEST_F(PreferenceTest, ValuesAreTypedAndAFaultyTableChangesNothing) {
    // Columns are found by name, so Value may come first, and the spaces around 5 are ignored.
    Preferences::Load(
        "Value,Key\n-,-\nTRUE,INSPECT\n 5 ,adpackage_count\nUI_Type_C,UI_TEST_TYPE_B\n1.0.0,TEST_VERSION\n"
        "a\\nb,INSPECT_MESSAGE_ENGLISH\n점검,INSPECT_MESSAGE_KOREAN\nhttps://a,MARKET_URL_ANDROID\nhttps://"
        "i,MARKET_URL_IOS");
    // A repeated key or a text without both columns throws. The expectations that follow still
    // read the first table, which proves that a failed Load replaces nothing.
    EXPECT_THROW(Preferences::Load("Key,Value\n-,-\nA,1\nA,2"), DataParserException);
    for (const char* notTheTable : {"", "<html><body>Sign in</body></html>", "Key\ntext\nINSPECT"})
        EXPECT_THROW(Preferences::Load(notTheTable), DataParserException) << notTheTable;

    EXPECT_TRUE(Preferences::IsInspect() && Preferences::IsTestEnverment());
    EXPECT_EQ(ConstantUtility::AD_PACKAGE_REWARD_CHARACTER_DECORATION_COUNT(), 5);
    EXPECT_EQ(Preferences::GetUITestTypeB(), UIABTestType::UI_Type_C);
    EXPECT_EQ(ConstantUtility::Market_URL(), "https://a");
    EXPECT_EQ(Preferences::InspectMessage(), "a\nb");
    Options().SetLanguageType(LanguageType::Korean);
    EXPECT_EQ(Preferences::InspectMessage(), "점검");
}

TEST_F(PreferenceTest, VersionsCompareNumberByNumber) {
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"1.0.0", "1.0.0", false},   {"1.0.0", "1.0.1", true}, {"1.9.0", "1.10.0", true}, {"1.10.0", "1.9.0", false},
        {"1.2.0", "1.2.0.0", false}, {"1.2.0", "2", true},     {"1.2.0", "soon", false},
    };
    for (const auto& [installed, minimum, isUnder] : cases) {
        device.config.Set("app_version", installed);
        Preferences::Load("Key,Value\n-,-\nMIN_VERSION," + minimum);
        EXPECT_EQ(Preferences::IsUnderVersion(), isUnder) << installed << " against " << minimum;
    }
}

}  // namespace
}  // namespace Lumo
