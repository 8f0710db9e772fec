/*
 * Checks that saved studio setups bring the stage back, how the list numbers, limits and deletes
 * them, and what their thumbnails show. The first tests drive the setup list of the studio menu,
 * with AddSetups filling the record directly where saving one by one would take long. The
 * ThumbnailPanel tests lay an older panel and its screenshot view over the running studio and
 * reach the same record through them. The checks compare list indices, picture files and
 * screenshots, so a script has to wait for a save or a load to end before they are made.
 */
#include "engine/assets/AssetSource.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/graphics/Image.h"
#include "studio/setups/StudioSetups.h"
#include "studio/sharing/ScreenShotUI.h"
#include "studio/thumbnails/ThumbnailScrollController.h"
#include "studio/thumbnails/ThumbnailUI.h"
#include "tests/scenarios/studio/StudioScenario.h"
#include "ui/capture/TextureExtension.h"

namespace Drive {
namespace {

using namespace Lumo;
using testing::ElementsAre;

const std::string OpenSetups = "tap PhotoStudioMenuScene.OnClickSave\n";
// The wait covers the capture of the thumbnail, after which the setup appears in the list.
const std::string Save = "tap PhotoStudioDecorationSaveScrollItemUI.OnClickSave\nwait 0.6\n";
// Ends at the question that loading asks, since the message differs between tests; each adds the
// text it expects and the answer.
const std::string Load = "tap PhotoStudioDecorationSaveScrollItemUI.OnClickImport\n";

// Adds bare records without capturing a thumbnail. The next index is asked for in every pass
// because the record just added has taken the last one.
void AddSetups(int count, Gender gender) {
    LocalDecorationInfoData& record = StudioSetups::Record();
    for (int i = 0; i < count; ++i)
        record.AddDecorationData(record.GetNextDecorationIndex(), 0, false, {}, DecorationCharacter{.Gender = gender});
}

using StudioSetupList = StudioScenario;

// Builds and saves a stage in one run, then loads it in another and compares the two screens.
TEST_F(StudioSetupList, ASetupComesBackAfterARestart) {
    const auto before = _folder / "before.png";
    PlayAnotherRun(ToStudio + Choose(Tab::BG, 3) + Choose(Tab::SPEECH, 1) +
                   "drag DecorationUIItemController.OnClickUI 540,480\ntap 540,480\ntype 안녕 Hello\n" + OpenMenu +
                   Choose(Tab::UI, 1) +
                   "drag DecorationUIItemController.OnClickUI#1 600,760\ntap PhotoStudioScaleUI.OnClickPlusBtn\n" +
                   "drag 360,700 220,640\ntap PhotoStudioScaleUI.OnClickMinusBtn\n" +
                   "tap PhotoStudioScaleUI.OnClickLeftBtn\n" + OpenMenu + OpenSetups + Save + "shot " +
                   before.string());

    // Another sticker and a motion go on the stage before the load. The two items and the
    // animation 0 expected below show that loading replaces what stands there instead of adding to
    // it.
    Play(ToStudio + Choose(Tab::UI, 2) + Choose(Tab::MT, 2) + OpenSetups + Load + "until text SAVE_MSG_LOADING\n" +
         Yes + "wait 0.5");
    ASSERT_EQ(Items().size(), 2u);
    EXPECT_EQ(Items()[0]->SpeechBubbleText(), "안녕 Hello");
    // One tap on plus takes a sticker from 1 to 1.2.
    EXPECT_FLOAT_EQ(Items()[1]->Scale().x, 1.2f);
    // One tap on minus takes the doll down 0.9 from the 5.2 she starts with.
    EXPECT_NEAR(Doll().CurrentScale().x, 4.3f, 0.001f);
    EXPECT_EQ(Doll().AnimationIndex(), 0);
    EXPECT_LT(Difference(Screenshot(), ReadPicture(before)), 0.003);
}

// The eight records added directly offer no load button here, yet they count towards the limit:
// two saves bring the list to ten, and the third is refused.
TEST_F(StudioSetupList, KeepsTenOverBothGendersAndFillsGaps) {
    Play(ToStudio);
    AddSetups(7, Gender::Male);
    AddSetups(1, Gender::None);
    Play(OpenSetups + "expect not target PhotoStudioDecorationSaveScrollItemUI.OnClickImport\n" +
         "expect not target PhotoStudioMenuScrollItem.OnClickSelect\n" + Save + Save + Save +
         "until text NOT_EMPTY_DECORATION_DATA_SAVE_SLOT\n" + Yes);
    EXPECT_EQ(SetupIndices().size(), 10u);

    // The two setups saved here are 10 and 9, newest first, so the second delete button removes 9
    // and leaves a gap.
    Play("tap PhotoStudioDecorationSaveScrollItemUI.OnClickDelete#2\n" + Yes);
    EXPECT_FALSE(std::filesystem::exists(PictureFiles::Decoration(9)));
    // Two at once take one index.
    StudioSetups::Save(StudioSetups::Avatar::With, [] {});
    StudioSetups::Save(StudioSetups::Avatar::With, [] {});
    Play("wait 1\ntap PhotoStudioMenuScene.EnableButtomScrollMenu\n" + Open(Tab::BG));
    // The gap is filled before a higher number is given out, and 9 appears once for the two saves.
    // It stands at the front because the list goes by age and not by number.
    EXPECT_THAT(SetupIndices(), ElementsAre(9, 10, 8, 7, 6, 5, 4, 3, 2, 1));
}

TEST_F(StudioSetupList, AFailedCaptureAddsNothingAndALostBackgroundIsAnnounced) {
    Play(ToStudio + Choose(Tab::UI, 1) + OpenSetups);
    // Turns the path of the next thumbnail into a folder, so that writing the picture fails.
    Testing::WriteFile(PictureFiles::Decoration(1) / "in the way", "");
    Play(Save + "until text SAVE_MSG_NOT_SAVED\n" + Yes);
    EXPECT_THAT(SetupIndices(), ElementsAre());

    std::filesystem::remove_all(PictureFiles::Decoration(1));
    Play(Save);
    // Marks the record as one with a custom background although no such picture was imported, as
    // if its file had been lost.
    StudioSetups::Record().DecorationInfoDataList.at(0).IsCustomBG = true;
    // Another background goes up first, so that the 0 expected below can come only from the load.
    Background().SetBG(111, false);
    Play(Load + "until text SAVE_MESSAGE_LOADING2\n" + Yes);
    EXPECT_EQ(Background().BGItemIndex(), 0);
    EXPECT_EQ(Items().size(), 1u);
}

TEST_F(StudioSetupList, AThumbnailIsTheUpperSquareOfTheWholeStage) {
    Play(ToStudio + Choose(Tab::BG, 3) + Choose(Tab::UI, 1) + Choose(Tab::UI, 2) + OpenSetups + Save);
    const Bitmap thumbnail = ReadPicture(PictureFiles::Decoration(1));
    ASSERT_EQ(glm::ivec2(thumbnail.Width(), thumbnail.Height()), glm::ivec2(512, 512));
    EXPECT_TRUE(thumbnail.IsOpaque());

    Named("Interface").SetActive(false);
    // The square takes the full width of 720 and the rows 128 to 847 of the screen.
    const Bitmap stage = Screenshot().Cropped(0, 128, 720, 720);
    Named("Interface").SetActive(true);
    // Brings the screen cut from 720 to the 512 of the thumbnail, so that the two can be compared
    // pixel by pixel.
    const Bitmap seen = TextureExtension::ResizeTexture(stage, 512, 512, TextureExtension::FilterMode::Average);
    EXPECT_LT(Difference(thumbnail, seen), 0.05);
}

// While the setups are open their heading has to hide the item tabs completely, down to the small
// marks on them.
TEST_F(StudioSetupList, ItsHeadingCoversTheLockedTabsAndTheirNewMarks) {
    Play(ToStudio + OpenSetups);
    const Rect heading = OnScreen(*Named("Setups").Find("Heading")->Get<WidgetRect>());
    for (Node* tab : Named("ItemMenu").Find("Tabs")->Children())
        for (Node* part : {tab, tab->Find("New")}) {
            SCOPED_TRACE(part->Name());
            const Rect area = OnScreen(*part->Get<WidgetRect>());
            // The shared area equals the part's own area just when the heading covers it whole.
            EXPECT_FLOAT_EQ(Shared(area, heading), area.width * area.height);
        }
}

/// The older panel and its screenshot view, laid over the studio.
class ThumbnailPanel : public StudioScenario {
protected:
    void SetUp() override {
        // The game has to be running first, as the panels are hung below its PopUps node. The
        // background and the sticker placed here are the ones the saving test gets back from a
        // setup.
        Play(ToStudio + Choose(Tab::BG, 1) + Choose(Tab::UI, 1) + OpenMenu);
        for (const char* path : {"templates/studio/thumbnail_panel", "templates/studio/screenshot_view"})
            Resources().Load<Template>(path)->Instantiate(&Named("PopUps"));
    }
    void Show(ThumbnailType type, Parts parts = Parts::None) {
        // Goes to the panel's own controller instead of a button; the wait gives the list time to
        // fill.
        ThumbnailUI::Instance()->SetThumbnailUI(type, Gender::Female, parts);
        Play("wait 0.2");
    }
    // Gives the names of the lists that are switched on, so a closed panel yields an empty vector.
    static std::vector<std::string> OpenLists() {
        std::vector<std::string> names;
        for (const Node* list : Named("ThumbnailPanel").FindBelow("Lists")->Children())
            if (list->IsActive()) names.push_back(list->Name());
        return names;
    }
};

TEST_F(ThumbnailPanel, ShowsOneListAtATime) {
    // Three of the types share SmallGrid. They are set apart from each other, so each step has to
    // close one grid and open another.
    const std::pair<ThumbnailType, const char*> routes[] = {
        {ThumbnailType::Parts, "SmallGrid"},         {ThumbnailType::BG, "LargeGrid"},
        {ThumbnailType::SpeechBubble, "SmallGrid"},  {ThumbnailType::Character, "CharacterGrid"},
        {ThumbnailType::Decoration_2D, "SmallGrid"}, {ThumbnailType::DecorationSave, "SetupGrid"}};
    for (const auto& route : routes) {
        Show(route.first);
        EXPECT_THAT(OpenLists(), ElementsAre(route.second));
        EXPECT_EQ(Named("ThumbnailPanel").Find("Stand")->IsActive(), route.first == ThumbnailType::Parts);
    }
    // Stepping back from the setups leads to the characters, although the list shown just before
    // was SmallGrid.
    ThumbnailUI::Instance()->SetPrevThumbnailUI();
    EXPECT_THAT(OpenLists(), ElementsAre("CharacterGrid"));
    // The empty slot and the import cell show their icons, once each.
    for (const auto& route : {std::pair(ThumbnailType::Parts, "Empty"), {ThumbnailType::BG, "Import"}}) {
        const std::string icon = route.second;
        Show(route.first);
        const auto images = Named("ThumbnailPanel").FindBelow("Lists")->GetAllBelow<Image>();
        EXPECT_EQ(
            std::count_if(images.begin(), images.end(), [&](Image* one) { return one->GetNode().Name() == icon; }), 1)
            << icon;
    }

    Show(ThumbnailType::Parts, Parts::Shoes);
    EXPECT_EQ(ThumbnailScrollController::Instance()->CurrentParts(), Parts::Shoes);
    Play("tap PartsTypeListScrollItem.OnClickIcon");
    // The tap on a type's icon has to move the list away from the shoes it was opened with.
    EXPECT_NE(ThumbnailScrollController::Instance()->CurrentParts(), Parts::Shoes);
    Play("tap ThumbnailUI.OnClickClose");
    EXPECT_THAT(OpenLists(), ElementsAre());
}

// Three setups are saved without an advertisement. The fourth asks for one: closing it early
// brings a failure message and saves nothing, while the reward lets the save through.
TEST_F(ThumbnailPanel, SavesWithoutTheAvatarAndTakesAnAdvertisementFromTheFourth) {
    const std::string save = "tap DecorationThumbnailItemUI.OnClickSave\nwait 1\n";
    Show(ThumbnailType::DecorationSave);
    Play(save + save + save);
    EXPECT_TRUE(Calls("ad", "show").empty());
    // A record with Gender::None is one saved without the avatar.
    EXPECT_EQ(StudioSetups::Record().GetDecorationInfo(1)->PhotoStudioAvatarInfo.Gender, Gender::None);
    Play("service ad close\n" + save + "until text AD_MSG_REWARD_FAIL\n" + Yes + "service ad reward\n" + save +
         "wait 1");
    EXPECT_THAT(SetupIndices(), ElementsAre(4, 3, 2, 1));

    // Clears the sticker and changes the background, so that finding both again proves the load.
    DecorationUIListController::Instance()->DeleteItemAll();
    Background().SetBG(111, false);
    Play("tap DecorationThumbnailItemUI.OnClickThumbnailI\n" + Yes + "tap DecorationThumbnailItemUI.OnClickDelete\n" +
         Yes);
    EXPECT_EQ(Items().size(), 1u);
    EXPECT_EQ(Background().BGItemIndex(), 114);
    // The setup holds no avatar, and loading it leaves the doll on the stage as she was.
    EXPECT_TRUE(Doll().GetNode().IsActive());
    EXPECT_THAT(SetupIndices(), ElementsAre(3, 2, 1));
}

TEST_F(ThumbnailPanel, TheScreenshotViewCapturesSharesAndLeadsBack) {
    Named("ScreenShotView").Get<ScreenShotUI>()->AppearAction();
    Play(R"(expect popup ScreenShotUI
tap ScreenShotUI.OnClickScreenShotPicture
tap ScreenShotUI.OnClickScreenShotAndShare
tap ScreenShotUI.OnClickTwitter
tap ScreenShotUI.OnClickInstargram
wait 1
back
expect not popup ScreenShotUI)");
    // The picture and share buttons make one call each, and the two link buttons share one
    // service, hence 2.
    for (const auto& [service, count] : {std::pair("gallery", 1u), {"share", 1u}, {"link", 2u}})
        EXPECT_EQ(Device().recording.CallsTo(service).size(), count) << service;
    EXPECT_THAT(OpenLists(), ElementsAre("CharacterGrid"));
}

}  // namespace
}  // namespace Drive
