/*
 * Plays the hub: entering it, moving between its five pages, changing who is played, and what it
 * grants, badges and asks for. Scenarios drive it with script lines and then look at the save
 * data, the logged events, the recorded calls to services or the live nodes. Two fixtures extend
 * the common one: one begins at the logo and goes without the downloaded content, the other brings
 * up the review prompt. Another run shares the data folder with the test, which shows what is kept
 * across a restart.
 */
#include <GLES3/gl3.h>
#include <thread>

#include "avatar/MainSceneAvatarController.h"
#include "data/TimeUtility.h"
#include "data/saves/StoredPicture.h"
#include "data/tables/CSVDataManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/graphics/Image.h"
#include "platform/Files.h"
#include "runway/ContentsDataManager.h"
#include "scenes/ReviewPop.h"
#include "scenes/hub/BottomMenuContoller.h"
#include "scenes/hub/MainMenuScene.h"
#include "scenes/hub/MainScene.h"
#include "tests/scenarios/FirstStart.h"
#include "tests/scenarios/HubScenario.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using namespace Lumo;
using Drive::HubScenario;

bool HasBadge(const std::string& tab) {
    // The badge's node is there either way, and its Image is switched on or off. The name must be
    // that of a child of Tabs.
    return BottomMenuContoller::Instance()->GetNode().FindBelow("Tabs")->Find(tab + "/New")->Get<Image>()->IsEnabled();
}

/// Every page's centre is the world's.
float MainPageOffset() {
    // The page may be off to either side, hence the absolute value.
    return std::abs(MainMenuScene::Instance()->GetNode().ToWorld(Vec3(0)).x);
}

TEST_F(HubScenario, MakesOneDefaultCharacterOnTheFirstEntryOnly) {
    // The other run makes the character and saves it. Enter is then the second entry, where
    // another default character would raise the count to 2.
    PlayAnotherRun("until page Main");
    Enter();
    ASSERT_EQ(Saves().GetCharacterList(Gender::Female), 1);
    EXPECT_EQ(Saves().GetCharacterList(Gender::Male), 0);
    LocalCharacter& first = Saves().CharacterInfo().FemaleCharacterList.front();
    EXPECT_TRUE(first.Thumbnail.Get());
    EXPECT_EQ(Saves().CharacterInfo().MainUserAvatar.PartsList, first.PartsList);
    EXPECT_EQ(Dump()["worn"].Size(), first.PartsList.size());
    EXPECT_LT((TimeUtility::GetCurrentTime() - Saves().UserInfo().LastLoginTime()).TotalSeconds(), 5);
}

// What the Loading scene sends ahead of the hub comes from the hub itself.
TEST_F(HubScenario, SaysWhichPagesItsFirstScreenShowsAndWhatTheDollWearsThere) {
    using testing::UnorderedElementsAre, testing::UnorderedElementsAreArray;
    Enter();
    const std::shared_ptr<Template> hub = Scenes::Nodes("Main");
    ASSERT_TRUE(hub);
    AvatarController& doll = *MainSceneAvatarController::Instance()->Avatar();
    // The answer is worked out from the scene's template and checked against the live doll.
    MainScene::FirstScreen first = MainScene::FirstScreenOf(*hub);
    EXPECT_THAT(first.laterPages, UnorderedElementsAre("ShopPage", "DressRoomPage", "RunwayPage", "DecoPage"));
    EXPECT_THAT(first.outfit, UnorderedElementsAreArray(doll.CurrentPartsIndexList()));

    // With fans to celebrate, the Runway page belongs to the first screen and drops out of the
    // later pages.
    ContentsDataManager::Instance()->SetIsAddFan(true);
    EXPECT_THAT(MainScene::FirstScreenOf(*hub).laterPages,
                UnorderedElementsAre("ShopPage", "DressRoomPage", "DecoPage"));
    // The flag sits in a shared instance and would change the next answer too.
    ContentsDataManager::Instance()->SetIsAddFan(false);

    // Without a look of her own she wears her figure's defaults.
    Saves().CharacterInfo() = {};
    // The doll still wears her earlier look, so she is put into the defaults by hand to compare.
    doll.PartsController().RemoveAllParts();
    doll.PartsController().DefaultPartsEquipAll();
    first = MainScene::FirstScreenOf(*hub);
    // Two empty lists would match as well, so the outfit must first be shown to hold something.
    EXPECT_FALSE(first.outfit.empty());
    EXPECT_THAT(first.outfit, UnorderedElementsAreArray(doll.CurrentPartsIndexList()));
}

TEST_F(HubScenario, TheBarReachesEveryPageAndPreparesItOnce) {
    Enter();
    for (MainType page : {MainType::Shop, MainType::Runway, MainType::DressRoom, MainType::Main, MainType::Deco})
        GoTo(page);
    // One of the two comes from entering the hub, the other from the tap on Main.
    EXPECT_EQ(TimesLogged("main_tap_main"), 2);
    for (const char* event : {"main_tap_shop", "main_tap_dressroom", "main_tap_fashionshow", "main_tap_photostudio"})
        EXPECT_EQ(TimesLogged(event), 1) << event;
}

TEST_F(HubScenario, SwipesTurnOnePageAndStopAtTheShopAndInTheStudio) {
    Enter();
    const std::string right = "drag 30,1000 330,1000 0.2\n", left = "drag 690,1000 390,1000 0.2\n";
    // The pages lie in the order Shop, DressRoom, Main, Runway, Deco. The third swipe finds
    // nothing before the Shop and stays there.
    Play(right + "until page DressRoom\n" + right + "until page Shop\n" + right + "until page Shop");
    // This one begins on the shop's list, which scrolls the other way.
    Play("drag 560,600 260,600 0.2\nuntil page DressRoom");
    GoTo(MainType::Main);
    // 200 pixels in a second is slow against the 300 in 0.2 s of the swipes, and the page does not
    // turn.
    Play("drag 690,1000 490,1000 1\nuntil page Main");
    // The last swipe starts in the studio, where it must not turn the page. The wait gives a wrong
    // turn time to show.
    Play(left + "until page Runway\n" + left + "until page Deco\n" + right + "wait 2\nexpect page Deco");
}

/// The images that show, whose pictures are not yet sent.
std::vector<std::string> UnsentPictures() {
    std::vector<std::string> unsent;
    // The conditions run from left to right, so a missing sprite or texture is ruled out before it
    // is followed.
    for (const Image* image : World::Root().GetAllBelow<Image>())
        if (image->GetSprite() && image->GetSprite()->texture && image->GetColor().a > 0 &&
            !image->GetSprite()->texture->IsSent())
            unsent.push_back(image->GetNode().Name());
    return unsent;
}

/// Saves the window as the frame has left it, pictures on their way and all, below the build's shots.
void SaveWindow(const std::string& name) {
    const glm::ivec2 size = Screen::Size();
    Engine::Bitmap window(size.x, size.y);
    // Reads the frame last drawn, so a call belongs right after drawing. OpenGL delivers the
    // bottom row first, hence the flip before encoding.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, window.Pixels().data());
    window.FlipRows();
    const auto file = Platform::Files::ProgramFolder() / "shots" / "pictures" / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    Testing::WriteFile(file, window.EncodePng());
}

TEST_F(HubScenario, APageWhosePicturesAreSlowToDecodeComesInWithoutThemAndShowsThemAsTheyArrive) {
    Enter();
    // Draws after each step, because the counter checked below is about decoding during drawing.
    const auto drawFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            Started().Game().Step();
            Renderer::DrawFrame();
        }
    };
    const size_t decodedBefore = Texture::DecodedWhenDrawn();
    {
        // Holds back the decoding workers for as long as it lives. The end of the block lets them
        // go on.
        const Texture::WorkersHeld slow;
        drawFrames(5);
        Play("tap BottomMenuContoller.OnClickSelectMenuButton(0)");
        // Time for the page to slide in while its pictures cannot be decoded.
        drawFrames(65);
        Play("until page Shop");
        EXPECT_FALSE(UnsentPictures().empty());
        SaveWindow("shop on its way");
    }
    EXPECT_EQ(Texture::DecodedWhenDrawn(), decodedBefore) << "no picture was decoded on the thread that draws";
    // The workers need real time, which stepping the game does not wait for, so each turn sleeps 2
    // ms. The limit of 1200 frames turns a picture that does not arrive into a failed check and
    // not an endless loop.
    for (int frame = 0; frame < 60 * 20 && !UnsentPictures().empty(); ++frame) {
        drawFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_THAT(UnsentPictures(), testing::IsEmpty());
    EXPECT_EQ(Texture::DecodedWhenDrawn(), decodedBefore);
    SaveWindow("shop arrived");
}

TEST_F(HubScenario, TheBarIgnoresTapsWhileThePagerMoves) {
    Enter();
    // The points are the first and the last tab. The second tap comes while the pager is on its
    // way to the Shop, and two seconds later the Shop is still the page.
    Play("tap 104,1216\ntap 616,1216\nwait 2\nexpect page Shop");
}

TEST_F(HubScenario, KeepsThePageCentredWhenTheWindowChangesItsShape) {
    // Starts with a wide window of 3:4, which then becomes a narrow one of 9:20.
    _options.device.size = {960, 1280};
    Enter();
    EXPECT_LT(MainPageOffset(), 0.01f);
    Screen::Set(720, 1600);
    Play("wait 0.2");
    EXPECT_LT(MainPageOffset(), 0.01f);
    // Going away and back has the pager place the page anew at the changed width.
    GoTo(MainType::Shop);
    GoTo(MainType::Main);
    EXPECT_LT(MainPageOffset(), 0.01f);
}

TEST_F(HubScenario, TheGenderButtonChangesWhoIsPlayedForGood) {
    Enter();
    // Cancelling comes first and must leave the gender as it was.
    Play("tap MainMenuScene.OnClickChangeGender\ntap MessageBox.ClickCancelBtn\nwait 1");
    Play("expect event main_pop_select_gender_cancel");
    EXPECT_EQ(Dump()["gender"].AsText(), "Female");

    // Male comes up twice: the first time makes his character, the second has to find it again, so
    // his list holds one below.
    for (const char* gender : {"Male", "Female", "Male"}) {
        Play("tap MainMenuScene.OnClickChangeGender\ntap MessageBox.ClickConfirmBtn\nwait 1");
        EXPECT_EQ(Dump()["gender"].AsText(), gender);
    }
    EXPECT_EQ(TimesLogged("main_pop_select_gender_confirm"), 3);
    EXPECT_EQ(Saves().GetCharacterList(Gender::Female), 1);
    ASSERT_EQ(Saves().GetCharacterList(Gender::Male), 1);
    EXPECT_EQ(Saves().CharacterInfo().MaleCharacterList.front().SkinColorIndex, 20);
    const std::string worn = Dump()["worn"].ToJson();

    // The restarted game also visits the dressing room, which must not change what is worn.
    const Value restarted = PlayAnotherRun("until page Main\n" + ToPage(MainType::DressRoom) + "dump");
    EXPECT_EQ(restarted["gender"].AsText(), "Male");
    EXPECT_EQ(restarted["worn"].ToJson(), worn);
}

TEST_F(HubScenario, GrantsTheItemsOfLaterDaysAndMarksThoseOfToday) {
    _options.device.now = "2027-05-01 23:00:00";
    PlayAnotherRun("until page Main");
    // From 23:00 on the 1st to 07:00 on the 4th is 56 hours, less than three full days, yet this
    // counts as day 3. Days follow the calendar.
    _options.device.now = "2027-05-04 07:00:00";
    Enter();

    const LocalPurchaseInfoData& record = Saves().PurchaseInfo();
    int grantedToday = 0;
    // Asks the record about each row of a table through the given member function. Rows of days 1
    // to 3 must be granted, even though nobody played on days 1 and 2, and rows of day 0 or after
    // day 3 must not. The mark for new items belongs to day 3 alone.
    const auto check = [&](const auto& table, auto isGranted) {
        for (const auto* row : table.Present()) {
            const int day = row->FirstLoginCheckDayCount;
            EXPECT_EQ((record.*isGranted)(row->Index), day >= 1 && day <= 3) << row->Index;
            EXPECT_EQ(row->IsNew_FirstLoginCheck(), day == 3) << row->Index;
            grantedToday += day == 3;
        }
    };
    check(CSVDataManager::PARTSINFO, &LocalPurchaseInfoData::IsFirstLoginCheckDayPartsItem);
    check(CSVDataManager::AVATAR_ANIMATION_INFO, &LocalPurchaseInfoData::IsFirstLoginCheckDayMotionItem);
    check(CSVDataManager::DECORATIONITEMINFO, &LocalPurchaseInfoData::IsFirstLoginCheckDayDecorationItem);
    // If no row fell on day 3, the marks would have been checked on nothing.
    EXPECT_GT(grantedToday, 2);
    EXPECT_TRUE(HasBadge("DressRoom"));
    EXPECT_TRUE(HasBadge("Deco"));
}

TEST_F(HubScenario, BadgesOnlyTheFreeShowWhenNothingIsNew) {
    _options.device.now = "2027-05-01 10:00:00";
    Enter();
    // On the first day no items of later days have been granted, so these tabs have nothing to
    // announce.
    for (const char* tab : {"Shop", "DressRoom", "Main", "Deco"}) EXPECT_FALSE(HasBadge(tab)) << tab;
    EXPECT_TRUE(HasBadge("Runway"));
}

TEST_F(HubScenario, TheRecommendedApplicationsTakeTurnsAndStartAfreshWithThePage) {
    const std::string tap = "tap MainMenuScene.OnClickRecommendApp\n";
    // After 3.5 s another application has its turn. Leaving for the Shop and coming back begins
    // with the first again, so the third link equals the first.
    Play("until page Main\n" + tap + "wait 3.5\n" + tap + ToPage(MainType::Shop) + ToPage(MainType::Main) + tap);
    const std::vector<Testing::Call> links = Device().recording.CallsTo("link");
    ASSERT_EQ(links.size(), 3u);
    EXPECT_NE(links[0].details, links[1].details);
    EXPECT_EQ(links[0].details, links[2].details);
}

/// A first start from the logo on, which ends without the downloaded content.
class BuiltInScenario : public HubScenario {
protected:
    // The base constructor has chosen Main, and this replaces it before the game starts.
    BuiltInScenario() { _options.game.firstScene = "Logo"; }

    void UseEveryPage() {
        // A failure here leaves this helper only, and the calling test goes on.
        ASSERT_FALSE(CSVDataManager::PARTSINFO.Downloaded());
        const std::string worn = Dump()["worn"].ToJson();
        GoTo(MainType::DressRoom);
        // The ten hairstyles at the top are those of the download.
        Play(R"(
            tap DressRoomCategoryScrollItemUI.OnClickIcon#2
            tap DressRoomPartItemUI.OnClickItem#11
            tap DressRoomUI.OnClickApplyCharacter)");
        GoTo(MainType::Main);
        EXPECT_NE(Dump()["worn"].ToJson(), worn);
        Play("tap MainMenuScene.OnClickChangeGender\ntap MessageBox.ClickConfirmBtn\nwait 1");
        // The other figure wears parts of its own, so the number of parts is compared and not the
        // parts.
        EXPECT_EQ(Dump()["worn"].Size(), Value::FromJson(worn).Size());
        for (MainType page : {MainType::Shop, MainType::Runway, MainType::Deco}) GoTo(page);
    }
};

TEST_F(BuiltInScenario, TheHubServesAPlayerWhoDeclinedTheDownload) {
    Play(Drive::FirstStart::ToHubWithoutDownload);
    GoTo(MainType::Shop);
    Play("expect target StoreScrollItem.OnClickBuy");
    GoTo(MainType::Main);
    UseEveryPage();
}

TEST_F(BuiltInScenario, TheHubServesAPlayerWhoseDownloadFailed) {
    // Nothing creates this folder, so the download finds no content there.
    _options.device.settings["content_root"] = _folder / "no-server";
    // The download popup is not answered here, as the script goes from the age straight to the
    // title.
    Play(Drive::FirstStart::AnswerQuestions + Drive::FirstStart::PressStart);
    GoTo(MainType::Shop);
    Play("expect text SHOP_EMPTY\nexpect not target StoreScrollItem.OnClickBuy");
    // The empty shop must not have recorded a package either.
    EXPECT_EQ(Saves().PurchaseInfo().PrevAdPackage, 0);
    GoTo(MainType::Main);
    UseEveryPage();
}

class ReviewScenario : public HubScenario {
protected:
    // Looks for the prompt before each pick, so one that comes too early fails. What the last pick
    // brings is left to the caller.
    void PickCharacter(int times) {
        for (int i = 0; i < times; ++i)
            Play("expect not popup ReviewPop\ntap CharacterItemUI.OnClickCharacterBtn\nwait 0.3");
    }
    void OpenPrompt() {
        Enter();
        Play("tap MainMenuScene.OnClickOpenAvatarSelectMenu");
        // The prompt is absent after four picks and expected after the fifth.
        PickCharacter(5);
        Play("expect popup ReviewPop");
    }
};

TEST_F(ReviewScenario, ComesBackAfterItsCloseButtonButNeverAfterTheStore) {
    OpenPrompt();
    Play("tap ReviewPop.OnClickClose\nwait 0.3");
    PickCharacter(5);
    Play("tap ReviewPop.OnClickReview\nwait 0.3");
    EXPECT_EQ(Device().recording.CallsTo("link").size(), 1u);
    PickCharacter(7);
    // Closing starts the count afresh, or it would have reached 10 by the second prompt. After the
    // visit to the store it stays at 5, although seven more picks followed.
    EXPECT_EQ(Saves().UserInfo().ReviewCheckValueInfo.ChangeCodiCount, 5);
}

TEST_F(ReviewScenario, TheBackKeyEndsTheAskingAcrossRestarts) {
    OpenPrompt();
    Play("back\nuntil not popup ReviewPop");
    // The new run makes a pick of its own, which must not bring the prompt back.
    PlayAnotherRun(R"(
        until page Main
        tap MainMenuScene.OnClickOpenAvatarSelectMenu
        tap CharacterItemUI.OnClickCharacterBtn
        wait 0.5
        expect not popup ReviewPop)");
}

TEST_F(ReviewScenario, CountsEachKindByItself) {
    Enter();
    // Raises the event directly, so no screenshot or save has to be played, and tells whether the
    // prompt is open afterwards.
    const auto count = [](ReviewPopCheckState kind, int times) {
        for (int i = 0; i < times; ++i) Hub::CountedForReview.Raise(kind);
        return ReviewPop::Instance()->IsOpenPop();
    };
    EXPECT_FALSE(count(ReviewPopCheckState::ScreenShot, 4));
    // Four screenshots and two saves make six events without a prompt, so the kinds do not share a
    // count. The third save then opens it.
    EXPECT_FALSE(count(ReviewPopCheckState::CharacterSave, 2));
    EXPECT_TRUE(count(ReviewPopCheckState::CharacterSave, 1));
    Play("tap ReviewPop.OnClickClose");
    // Closing has set the saves back, so this is the first of three again.
    EXPECT_FALSE(count(ReviewPopCheckState::CharacterSave, 1));
    // The four screenshots have outlasted that closing, and this one is the fifth.
    EXPECT_TRUE(count(ReviewPopCheckState::ScreenShot, 1));
}

}  // namespace
