/*
 * Leads the game through its screens and pop-ups in fifteen languages and, without the address
 * sanitizer, on three screen shapes, looking for texts that are shrunk too far, clipped, short of
 * glyphs, unformatted or shown as a raw key. The fixture's constructor sets the options, a test
 * body plays driver commands to reach a state, and Look checks and pictures it. Look collects
 * faults instead of failing, so one run reports them together when the body expects the list to be
 * empty. Stops depend on their order, because later ones start from the screen and saves that
 * earlier ones left.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <iostream>
#include <regex>
#include <set>

#include "data/tables/CSVDataManager.h"
#include "data/text/LanguageUtility.h"
#include "delivery/views/AssetBundlePop.h"
#include "delivery/views/ProgressUI.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/graphics/Text.h"
#include "platform/Files.h"
#include "platform/desktop/HouseAdvertising.h"
#include "runway/ContentsDataManager.h"
#include "scenes/start/VersionUpdatePopup.h"
#include "studio/setups/StudioSetups.h"
#include "tests/scenarios/FirstStart.h"
#include "tests/scenarios/ShowScenario.h"
#include "tests/support/WidgetProbe.h"
#include "ui/messages/MessageBoxUtility.h"
#include "unlocks/store/PackageItemUtility.h"
#include "unlocks/store/StorePopup.h"

namespace Lumo {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

// The name goes into test names and picture folders, so it must be unique and purely alphanumeric;
// the locale is the value given to the device's language setting.
struct Language {
    const char* name;
    const char* locale;
};

constexpr Language Languages[] = {
    {"Korean", "ko_KR"},  {"English", "en_US"},   {"Japanese", "ja_JP"},   {"Indonesian", "id_ID"},
    {"Chinese", "zh_CN"}, {"Taiwanese", "zh_TW"}, {"Portuguese", "pt_BR"}, {"Spanish", "es_ES"},
    {"Russian", "ru_RU"}, {"Thai", "th_TH"},      {"French", "fr_FR"},     {"German", "de_DE"},
    {"Italian", "it_IT"}, {"Turkish", "tr_TR"},   {"Vietnamese", "vi_VN"},
};

struct Screen {
    int width, height;
};

#if __has_feature(address_sanitizer)
// A sanitized tour takes several times as long, and what the sanitizers look for does not hang on the screen's
// shape: there every language is toured on the first screen only.
constexpr Screen Screens[] = {{720, 1280}};
#else
// Widths to heights of 9:16, 9:20 and 3:4, so that both a narrower and a wider screen than the
// first are toured.
constexpr Screen Screens[] = {{720, 1280}, {720, 1600}, {960, 1280}};
#endif

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failure would print the struct's bytes, which here are only pointers.
void PrintTo(const Language& language, std::ostream* out) {
    *out << language.name;
}

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.width << "x" << screen.height;
}

/// The texts that only a message box shows and that no tap of the tour calls up.
constexpr const char* RareMessages[] = {
    "TITLE_MSG_STORAGE_FULL_ERR",
    "BUNDLE_DOWNLOAD_CANCEL",
    "OFFLINE_MSG_02",
    "MSG_DISABLE_NOT_SYNCHRONIZED",
    "AD_LOADFAIL",
    "MAIN_BG_IMAGE_FAIL",
    "SYSTEM_MSG_NO_FILE_CHOOSER",
    "SYSTEM_MSG_NO_LINK",
    "SYSTEM_MSG_NO_SHARE_SHEET",
    "SYSTEM_MSG_NO_SETTINGS_PAGE",
    "EXCEED_OBJECT_COUNT",
    "SAVE_MESSAGE_LOADING2",
    "SAVE_MSG_NOT_SAVED",
    "SAVE_MSG_UNREADABLE",
    "STUDIO_PHOTO_NOT_SAVED",
    "INTRO_DOWNLOAD_FAILED",  // after a download that the player agreed to
};

/// Best fit may make a text smaller, but not by more than a third unless it stays this large.
constexpr float SmallestSize = 0.67f, ReadableSize = 20;

/// Every screen and pop-up of the game, from the first start on, in one language on one screen. Each stop checks
/// what the driver's dump says of its texts; the pictures go to the shots folder.
class Tour : public Drive::ShowScenario, public testing::WithParamInterface<std::tuple<Language, Screen>> {
protected:
    // Sets the options before a test body plays its first command; a body that needs further
    // options has to add them before that command too.
    Tour() {
        const auto& [language, screen] = GetParam();
        _options.game.firstScene = "Logo";
        _options.device.settings["language"] = language.locale;
        _options.device.size = {screen.width, screen.height};
        // The name reads like FindsNothingOfflineOrAtTheTopGrade/Korean720x1280. The part before
        // the slash gives the two tests separate folders, so that neither clears the other's
        // pictures.
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        _pictures = Platform::Files::ProgramFolder() / "shots" / "tours" / test.substr(0, test.find('/')) /
                    fmt::format("{}-{}x{}", language.name, screen.width, screen.height);
        // Pictures of an earlier run go first: stops are numbered, so an added or renamed stop
        // would otherwise leave old files between the new ones.
        fs::remove_all(_pictures);
        fs::create_directories(_pictures);
    }

    /// Waits for the screen to settle, then checks and pictures it.
    void Look(const std::string& name) {
        // Pop-ups and pages may still be moving when the driver's condition is met, and a text
        // measured then could have a passing size.
        Play("wait 0.4");
        for (const WidgetProbe::ShownText& shown : WidgetProbe::Texts()) {
            Text& text = *shown.node->Get<Text>();
            const float size = text.Layout().size;
            // A fault needs both limits to be broken. A font of 24 may shrink to 17, since its
            // bound is 16.08; a font of 40 has a bound of 26.8 but may still shrink to 20, and is
            // reported at 19.
            if (size < SmallestSize * text.FontSize() && size < ReadableSize)
                _faults.push_back(
                    fmt::format("{}: '{}' is shrunk from {} to {:.0f}", name, shown.text, text.FontSize(), size));
        }
        const Value answer = Dump();
        for (const Value& text : answer["texts"].Items()) {
            const std::string& shown = text["text"].AsText();
            // Kept exactly as displayed, with arguments filled in, for WasSeen to match against
            // the table's texts at the end of the tour.
            _seen.insert(shown);
            // One text can have several faults at once, and each gets its own entry.
            std::vector<std::string> faults;
            if (text["clipped"].AsBool()) faults.emplace_back("clipped");
            if (text["missingGlyphs"].AsInteger() > 0) faults.emplace_back("missing glyphs");
            if (IsKey(shown)) faults.emplace_back("a key");
            if (shown.find("{0}") != std::string::npos) faults.emplace_back("unformatted");
            for (const std::string& fault : faults)
                _faults.push_back(fmt::format("{}: '{}' is {}", name, shown, fault));
        }
        // The count goes up before it is used, so the first picture is 01-permission.png in the
        // long tour. The picture is taken whether or not a fault was found, which lets a reported
        // stop be looked up by its name.
        Play(fmt::format("shot {}", (_pictures / fmt::format("{:02}-{}.png", ++_stops, name)).string()));
    }
    /// Each fault of a text once, where it was first seen.
    void Report(const std::string& stop, const std::string& text, const std::string& fault) {
        if (_reported.insert(text + fault).second) _faults.push_back(fmt::format("{}: '{}' is {}", stop, text, fault));
    }
    /// Shows a message box with the text of `key`, looks at it and closes it.
    void LookAtMessage(const std::string& key) {
        // Opened directly, without the situation that would raise it, so only the text and its
        // layout are tested here.
        MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription(key));
        Play("until popup MessageBox");
        Look("message-" + key);
        Confirm();
    }
    // Raises a question with `tap`, looks at it and answers with cancel. What the question asks
    // about therefore does not happen, and the tour can go on from the same place; the last wait
    // lets the box leave before the next tap.
    void LookAtQuestion(const std::string& tap, const std::string& name) {
        Play(tap + "\nuntil popup MessageBox");
        Look(name);
        Play("tap MessageBox.ClickCancelBtn\nuntil not popup MessageBox\nwait 0.3");
    }

    /// Drags up through the middle of the screen, from `from` to `to` of its height.
    void DragUp(float from, float to) {
        // On a screen of 720x1280, DragUp(0.7, 0.3) goes from 360,896 to 360,384. With `from`
        // smaller than `to` the drag goes down, which the tour uses to bring a list back after
        // looking further along it.
        const auto [width, height] = std::get<1>(GetParam());
        Play(fmt::format("drag {0},{1:.0f} {0},{2:.0f} 0.4\nwait 1", width / 2, from * float(height),
                         to * float(height)));
    }
    /// The desktop's own advertising, in place of the recorder, until the returned one is put back.
    std::unique_ptr<Platform::Advertising> UseHouseAdvertising() {
        // The new advertising takes over the `house` value of the old one before it is installed.
        // The caller owns the old one and has to move it back into the device, as the long tour
        // does once its advertisement stops are over.
        auto house = std::make_unique<Platform::HouseAdvertising>(Device().mailbox);
        house->house = Device().advertising->house;
        return std::exchange(Device().advertising, std::move(house));
    }

    static bool IsKey(const std::string& text) {
        // Being in the table is not enough: a key whose text is spelled like the key itself is
        // shown correctly and must not count as a fault.
        const LanguageCSVData* row = CSVDataManager::LANGUAGE.Find(text);
        return row && LanguageUtility::GetDescription(text) != text;
    }
    /// The keys whose text in this language no stop has shown.
    std::vector<std::string> Unseen() const {
        std::vector<std::string> keys;
        // Each row's text is looked up in the language of this run, so the result is one
        // language's list. A key counts as seen if its text appeared under any other key as well,
        // since only texts are compared.
        for (const LanguageCSVData* row : CSVDataManager::LANGUAGE.Filled().Rows()) {
            if (!WasSeen(LanguageUtility::GetDescription(row->Key))) keys.push_back(row->Key);
        }
        return keys;
    }

    /// Whether a text was shown, with anything in place of its arguments.
    bool WasSeen(const std::string& text) const {
        std::string pattern;
        // Placeholders become a control character first, so that their braces are not escaped with
        // the rest. "Day {0} (new)" turns into the pattern "Day .* \(new\)", which finds "Day 3
        // (new)". Only one-digit placeholders are replaced; "{10}" would be matched literally.
        for (const char character : std::regex_replace(text, std::regex(R"(\{\d\})"), "\x01")) {
            if (character == '\x01')
                pattern += ".*";
            else if (std::string_view("\\^$.|?*+()[]{}").find(character) != std::string_view::npos)
                pattern += {'\\', character};
            else
                pattern += character;
        }
        // Searched for anywhere in a seen text, so a short text also counts as shown when it is
        // merely part of a longer one.
        const std::regex shown(pattern);
        return std::any_of(_seen.begin(), _seen.end(),
                           [&](const std::string& seen) { return std::regex_search(seen, shown); });
    }

    // Protected, unlike the members below, because each test body is a subclass of the fixture and
    // checks the list itself.
    std::vector<std::string> _faults;

private:
    fs::path _pictures;
    int _stops = 0;
    std::set<std::string> _seen, _reported;
};

// One long walk from the first start to the studio. The only early way out in this body is the
// ASSERT in the advertisement loop; after that the remaining stops and the list of unseen keys are
// skipped.
TEST_P(Tour, FindsNoClippedTextMissingGlyphOrKey) {
    // The permission is refused first, because the second text comes up only after a refusal; then
    // it is granted so that the start can go on.
    Play("service permission denied\nuntil text INTRO_PEERMISSION_DES");
    Look("permission");
    Play("tap PermissionPop.OnClickCinfirm\nuntil text INTRO_PEERMISSION_NOTASK\nwait 1");
    Look("permission-again");
    Play("service permission granted\ntap PermissionPop.OnClickCinfirm\nuntil popup PushAgreePop");
    Look("consent");
    Play("tap PushAgreePop.OnClickAgree\nwait 0.1");
    Look("reminder-toast");
    Play("until popup AgePop\nwait 1");
    Look("age");
    Play(
        "tap AgeScrollController.OnClickUp\nwait 1\ntap AgeScrollController.OnClickCheckButton\n"
        "until popup AssetBundlePop");
    Look("download-question");
    Play("tap AssetBundlePop.OnClickConfirm\nuntil target TitleScene.OnClickStart");
    Look("title");

    // The progress view is called directly, so that it stands still at 7 of 12, which is 0.58,
    // while each of its three descriptions is looked at. The description index starts at 0, the
    // picture names at 1.
    ProgressUI& progress = *World::Root().GetBelow<ProgressUI>();
    progress.OnDownloadStart();
    progress.OnDownloadProgress(7, 12, 0.58f, "sound");
    for (int guide = 0; guide < 3; ++guide) {
        progress.SetDescriptionText(guide);
        Look(fmt::format("download-guide-{}", guide + 1));
    }
    progress.OnDownloadCompleted();
    // The callbacks are empty and the pop-up is closed by code, so this second question starts no
    // download.
    AssetBundlePop::Instance()->OpenPop(
        LanguageUtility::GetDescription("INTRO_DOWNLOAD_MESSAGE_NO_SIZE"), [] {}, [] {});
    Look("download-question-without-size");
    AssetBundlePop::Instance()->ClosePop();
    VersionUpdatePopup::Instance()->OpenPop([] {});
    Look("update");
    VersionUpdatePopup::Instance()->ClosePop();

    Play("tap TitleScene.OnClickStart\nuntil text LOADING");
    Look("loading");
    Play("until scene Main\nuntil page Main");
    Look("main");

    Play("tap MainMenuScene.OnClickOpenSetting\nuntil popup OptionPop");
    Look("options");
    Node& panel = *World::Root().FindBelow("LanguagePanel");
    // Switched on by hand for its two stops and off again afterwards, so that it does not lie over
    // the options that are tapped next.
    panel.SetActive(true);
    Look("language-panel");
    LookAtQuestion("tap OptionPopLanguageUI.OnClickSelect#1", "language-panel-question");
    panel.SetActive(false);
    Play("tap OptionPop.OnClickLanguagePop\nuntil popup OptionLanguagePop");
    Look("language-list");
    DragUp(0.7f, 0.3f);
    Look("language-list-further");
    // Brings the start of the list back into reach, since the next tap aims at its first or second
    // entry.
    DragUp(0.3f, 0.7f);
    // The question speaks the language that it offers; the first on the list, unless that is this one.
    const bool isKorean = std::get<0>(GetParam()).locale == std::string("ko_KR");
    LookAtQuestion(fmt::format("tap OptionLanguageUIScrollItem.OnClickLanguage#{}", isKorean ? 2 : 1),
                   "language-list-question");
    Play("back\nuntil popup OptionPop");
    LookAtQuestion("tap OptionPop.OnClickLogout", "quit-question");
    Play("tap OptionPop.OnClickClose\nuntil not popup OptionPop");

    LookAtQuestion("tap MainMenuScene.OnClickChangeGender", "model-question");
    Play("tap MainMenuScene.OnClickeOpenGrade\nuntil popup GradePop");
    Look("grades");
    DragUp(0.7f, 0.4f);
    Look("grades-further");
    Play("back\nuntil not popup GradePop\ntap MainMenuScene.OnClickRanking\nuntil popup RankingPop\nwait 1");
    Look("ranking");
    // Pulls the list down twice, each time by 0.4 of the height or 512 pixels at 1280, to get from
    // the player's surroundings towards the top.
    DragUp(0.5f, 0.9f);
    DragUp(0.5f, 0.9f);
    Look("ranking-top");
    Play("tap RankingPop.OnClickClose\nuntil not popup RankingPop");
    Play("tap MainMenuScene.OnClickOpenAvatarSelectMenu\nwait 0.5");
    Look("looks");
    // The picks are what calls up the review pop-up that the next command waits for; it has to be
    // closed before the sheet under it can be.
    for (int pick = 0; pick < 5; ++pick) Play("tap CharacterItemUI.OnClickCharacterBtn\nwait 0.3");
    Play("until popup ReviewPop");
    Look("review");
    Play(
        "tap ReviewPop.OnClickClose\nuntil not popup ReviewPop\n"
        "tap CharacterSoltScrollController.OnClickSlotClose\nwait 0.5");
    // Closing the sheet may or may not raise a question. Try reports the outcome in its answer, so
    // a missing box is no failure here.
    if (Try("expect popup MessageBox")["ok"].AsBool()) Confirm();

    GoTo(MainType::Shop);
    for (const PackageItemCSVData* package : PackageItemUtility::GetAdPackageList()) {
        // The shop is left and entered again after the change, so that the page is built with this
        // value and shows each package of the list in turn.
        Saves().PurchaseInfo().PrevAdPackage = package->Index;
        GoTo(MainType::Main);
        GoTo(MainType::Shop);
        Look(fmt::format("shop-{}", package->Index));
    }
    // From here to the line that moves `recorder` back, advertisements really appear as pop-ups
    // and have to be closed by the tour.
    auto recorder = UseHouseAdvertising();
    Play("tap StoreScrollItem.OnClickBuy\nuntil popup HouseAdvertisement\nwait 1");
    Look("house-advertisement");
    // Leaving early earns nothing and brings a message. The second purchase waits for the reward
    // text before closing, which leads to the claimed message instead.
    Play("back\nuntil popup MessageBox");
    Look("advertisement-unwatched");
    Confirm();
    Play("tap StoreScrollItem.OnClickBuy\nuntil text AD_HOUSE_REWARD_EARNED");
    Look("house-advertisement-reward");
    Play("tap HouseAdvertisement.OnClickClose#2\nuntil popup MessageBox");
    Look("shop-claimed");
    Confirm();
    Look("shop-running");
    GoTo(MainType::Main);
    // An advertisement comes before the ranking only on some openings, so the ranking is opened
    // and left until one does. Openings 0 to 19 are allowed; if twenty taps brought none, the test
    // stops instead of looping forever.
    for (int opening = 0; !Try("expect popup HouseAdvertisement")["ok"].AsBool(); ++opening) {
        ASSERT_LT(opening, 20) << "no advertisement came before the ranking";
        Play("tap MainMenuScene.OnClickRanking\nwait 0.5");
        if (Try("expect popup RankingPop")["ok"].AsBool()) Play("back\nwait 0.5");
    }
    Look("house-interstitial");
    Play("until text AD_HOUSE_ENDED");
    Look("house-interstitial-ended");
    Play("tap HouseAdvertisement.OnClickClose#2\nuntil popup RankingPop\nback\nwait 0.5");
    Device().advertising = std::move(recorder);
    // The clock jumps ahead while the shop is closed, so the package that was running at the last
    // visit has ended when the page opens.
    SetNow("2027-03-02 09:00:00");
    GoTo(MainType::Shop);
    Look("shop-ended");
    StorePopup::Instance()->OpenPop();
    Play("until popup StorePopup");
    Look("store");
    Play("back\nuntil not popup StorePopup");

    GoTo(MainType::DressRoom);
    Look("dress-room");
    Play("tap DressRoomCategoryScrollItemUI.OnClickIcon#2\nwait 0.3");
    Look("dress-room-hair");
    // The saved looks wear another hairstyle than the main avatar, so that wearing one asks first.
    Play("tap DressRoomPartItemUI.OnClickItem#3\nwait 0.3\ntap DressRoomUI.OnClickBack\nwait 0.3");
    LookAtQuestion("tap DressRoomUI.OnClickReset", "reset-question");
    Play("tap DressRoomUI.OnClickSave\nwait 0.6");
    Look("looks-sheet");
    // One look is there already, so 29 taps bring the number to 30. The tap after the loop is the
    // one that finds no room and raises the message. The review pop-up may come up in between and
    // would cover the button.
    for (int look = 2; look <= 30; ++look) {
        Play("tap CharacterItemUI.OnClickCharacterPlusBtn\nwait 0.6");
        if (Try("expect popup ReviewPop")["ok"].AsBool()) Play("back\nwait 0.5");
    }
    Play("tap CharacterItemUI.OnClickCharacterPlusBtn\nuntil popup MessageBox");
    Look("looks-full");
    Confirm();
    LookAtQuestion("tap CharacterItemUI.OnClickCharacterDeleteBtn#2", "delete-look-question");
    Play("tap CharacterSoltScrollController.OnClickSlotClose\nwait 0.5");
    GoTo(MainType::Main);
    Play(
        "tap MainMenuScene.OnClickOpenAvatarSelectMenu\nwait 0.5\ntap CharacterItemUI.OnClickCharacterBtn#2\n"
        "tap CharacterSoltScrollController.OnClickSlotClose\nuntil popup MessageBox");
    Look("wear-look-question");
    Play("tap MessageBox.ClickCancelBtn\nuntil not popup MessageBox\nwait 0.3");

    GoTo(MainType::Runway);
    Look("shows");
    DragUp(0.7f, 0.3f);
    Look("shows-further");
    DragUp(0.3f, 0.7f);
    StartListedShow(1);
    NextNoteAt(200);
    Look("runway-guide");
    TapEveryPeak();
    Play("wait 2");
    Look("result");
    // No tap opens the ranking after a show: it follows by itself once the page has shown the
    // fans, so that stop has to come first.
    Play("tap RunwayResultPop.OnClickClosePop\nuntil scene Main\nwait 0.5");
    Look("fans");
    Play("until popup RankingPop\nwait 1");
    Look("ranking-after-show");
    CloseRanking();
    Look("shows-cooling");
    GoTo(MainType::Main);
    StartFreeShow();
    Play("wait 5.6\ntap RunwayGameModeUI.OnClickPause\nuntil popup RunwayPausePop");
    Look("pause");
    Play("tap RunwayPausePop.OnClickHoem\nuntil page Main");

    GoTo(MainType::Deco);
    Look("studio");
    for (int tab = 0; tab < 5; ++tab) {
        Play(fmt::format("tap PhotoStudioMenuScrollItem.OnClickSelect({})\nwait 0.3", tab));
        Look(fmt::format("studio-tab-{}", tab));
    }
    Play("tap PhotoStudioDecoScrollItemUI.OnClickItem#1\nwait 0.3\ntap PhotoStudioMenuScene.OnClickToggleMenuEnable");
    Look("bubble");
    LocalDecorationInfoData& setups = StudioSetups::Record();
    // Nine of the other model's and one of hers fill the ten places.
    for (int i = 0; i < 10; ++i) {
        // Index 0 is hers and 1 to 9 are the other model's. They go straight into the record while
        // the save sheet is closed, so the sheet opens on a full record and the next save is
        // refused.
        setups.AddDecorationData(setups.GetNextDecorationIndex(), 0, false, {},
                                 DecorationCharacter{.Gender = i == 0 ? Gender::Female : Gender::Male});
    }
    Play("tap PhotoStudioMenuScene.OnClickToggleMenuEnable\ntap PhotoStudioMenuScene.OnClickSave\nwait 0.5");
    Look("scenes");
    Play("tap PhotoStudioDecorationSaveScrollItemUI.OnClickSave\nuntil popup MessageBox");
    Look("scenes-full");
    Confirm();
    // Both questions are cancelled, so the saved scene is still there for the second one.
    LookAtQuestion("tap PhotoStudioDecorationSaveScrollItemUI.OnClickImport", "load-scene-question");
    LookAtQuestion("tap PhotoStudioDecorationSaveScrollItemUI.OnClickDelete", "delete-scene-question");
    Play(
        "tap PhotoStudioMenuScene.EnableButtomScrollMenu\nwait 0.3\ntap PhotoStudioMenuScrollItem.OnClickSelect(1)\n"
        "wait 0.3");
    const fs::path picture = _folder / "picture.png";
    // The file must exist before the picker is told to answer with its path. One flat colour is
    // enough, as only the editor's texts are checked.
    Testing::WriteFile(picture, Bitmap(400, 300, Pixel{120, 180, 220, 255}).EncodePng());
    Play(
        fmt::format("service picker {}\ntap PhotoStudioBgScrollItemUI.OnClickImportImage\nuntil target "
                    "CustomBGController.OnClickSaveCustomBGBtn",
                    picture.string()));
    Look("background-editor");
    Play("tap CustomBGController.OnClickSaveCustomBGBtn\nwait 0.6");
    // Needs the background saved just before; without it there would be no custom entry to delete.
    LookAtQuestion("tap PhotoStudioBgScrollItemUI.OnClickDeleteCustomBg", "delete-background-question");
    LookAtQuestion("tap PhotoStudioMenuScene.OnClickReset", "studio-reset-question");
    LookAtQuestion("tap PhotoStudioMenuScene.OnClickBackMain", "leave-studio-question");
    Play("tap PhotoStudioMenuScene.OnClickPhotoMenu\nwait 0.5");
    Look("capture");

    for (const char* key : RareMessages) LookAtMessage(key);
    MessageBoxUtility::MessageBoxConfirmTimeWait(
        LanguageUtility::GetDescription("OFFLINE_MSG_02"), [] {}, 5);
    Play("until popup MessageBox");
    Look("message-counting-down");
    Confirm();
    // The callback is empty, so confirming this box only closes it and does not quit the game.
    MessageBoxUtility::MessageBoxConfirmCancel(
        LanguageUtility::GetDescription("OPTION_LOG_OUT"), [] {}, {}, {}, BtnStringType::Yes_No);
    Play("until popup MessageBox");
    Look("message-yes-no");
    Confirm();
    EXPECT_THAT(_faults, IsEmpty());
    // Unseen keys are recorded and printed but never fail the test: they show which texts the tour
    // has not covered.
    RecordProperty("unseen", fmt::format("{}", fmt::join(Unseen(), " ")));
    std::cout << "Not shown: " << fmt::format("{}", fmt::join(Unseen(), " ")) << "\n";
}

TEST_P(Tour, FindsNothingOfflineOrAtTheTopGrade) {
    // Points the content at a folder that this test does not create, before the first command is
    // played, so that the start finds nothing to download.
    _options.device.settings["content_root"] = (_folder / "no-server").string();
    Play(Drive::FirstStart::AnswerQuestions + "until target TitleScene.OnClickStart");
    Look("title-offline");
    Play(Drive::FirstStart::PressStart);
    GoTo(MainType::Shop);
    Look("shop-offline");
    GoTo(MainType::Runway);
    Look("shows-offline");

    // Comes back from a show that reached the top grade.
    User().FemaleFanCount = 51000;
    // The grade is set from the count before the show and handed over as the previous grade below,
    // while the user already has the new count: 49000 and the 2000 added make 51000. Setting the
    // grade from 51000 here would leave no step up to show.
    User().SetGradeIndex(Gender::Female, 49000);
    Saves().CharacterInfo().SetContensModeTempAvatarData(Saves().CharacterInfo().MainUserAvatar);
    ContentsDataManager& handOff = *ContentsDataManager::Instance();
    handOff.SetPrevFanCount(49000);
    handOff.SetPrevGradeIndex(User().GetGradeIndex(Gender::Female));
    handOff.SetAddFanCount(2000);
    handOff.SetIsAddFan(true);
    // The page with the shows is open at this point. It has to be left and entered again to act on
    // the values handed over.
    GoTo(MainType::Main);
    Play("tap BottomMenuContoller.OnClickSelectMenuButton(3)\nuntil popup GradeUpEffect");
    Look("grade-up");
    Play("until popup RankingPop\nwait 1");
    Look("ranking-top-grade");
    CloseRanking();
    Look("shows-top-grade");
    EXPECT_THAT(_faults, IsEmpty());
}

// Gives names such as Korean720x1280. GoogleTest accepts only letters, digits and underscores
// here, so the hyphen of the picture folders cannot be used.
std::string NameOf(const testing::TestParamInfo<Tour::ParamType>& info) {
    const Language& language = std::get<0>(info.param);
    const Screen& screen = std::get<1>(info.param);
    return fmt::format("{}{}x{}", language.name, screen.width, screen.height);
}

// Fifteen languages on three screens make 45 runs of each test, or 15 where only the first screen
// is toured.
INSTANTIATE_TEST_SUITE_P(, Tour, testing::Combine(testing::ValuesIn(Languages), testing::ValuesIn(Screens)), NameOf);

}  // namespace
}  // namespace Lumo
