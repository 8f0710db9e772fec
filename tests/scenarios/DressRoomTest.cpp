/*
 * Plays through the dress room: the doll's motion, wearing and removing, applying, resetting,
 * leaving, downloads, advertisements and captions. Tests act through DressRoomScenario and then
 * compare the worn list, the marks on the cells and the saved data. Worn lists are compared
 * without regard to order where an item went and came back. What has to last is checked in a
 * second run of the game.
 */
#include "avatar/catalogue/PartsUtility.h"
#include "avatar/dress_room/DressRoomCategoryScrollController.h"
#include "avatar/rig/PartsController.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/SpringChain.h"
#include "engine/render/Texture.h"
#include "engine/render/model/MeshRenderer.h"
#include "engine/widgets/graphics/Text.h"
#include "tests/scenarios/DressRoomScenario.h"
#include "tests/scenarios/FirstStart.h"

namespace Lumo {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::UnorderedElementsAreArray;

constexpr const char* Apply = "tap DressRoomUI.OnClickApplyCharacter\n";
// The apply button is a target only while there is something to apply, so this also states that
// nothing has changed.
constexpr const char* CannotApply = "expect not target DressRoomUI.OnClickApplyCharacter\n";
constexpr const char* Reset = "tap DressRoomUI.OnClickReset\ntap MessageBox.ClickConfirmBtn\nwait 0.5\n";

// The category must have an item on the doll whose object is loaded: at throws on an empty list,
// but the pointer is not checked.
PartsController& WornObject(AvatarController& doll, Parts category) {
    return *doll.GetEquippartsController(category).at(0).PartsDataInfo;
}

TEST_F(DressRoomScenario, TheDollIdlesBlinksAndSwingsWhenTurned) {
    GoTo(MainType::DressRoom);
    Material& eyes = WornObject(Doll(), Parts::Eyes).GetNode().GetBelow<MeshRenderer>()->GetMaterial();
    const Quat head = Doll().HeadBoneTransform()->LocalRotation();
    int closedFrames = 0;
    for (int frame = 0; frame < 240; ++frame) {
        Play("wait 0.016");
        // Adds 1 for a frame with the eyes shut. Of 240 frames, nearly four seconds, 5 to 30 may
        // be shut: enough for a blink, too few for sleeping.
        closedFrames += eyes.GetFloat(Material::BlinkName, 1) == 0;
    }
    EXPECT_THAT(closedFrames, AllOf(testing::Ge(5), testing::Le(30)));
    EXPECT_NE(Doll().HeadBoneTransform()->LocalRotation(), head);

    Play("expect text DRESSROOM_ROTATE_GUIDE");
    const auto chainOf = [](Parts category) { return &WornObject(Doll(), category).SpringNodeList().at(0)->GetNode(); };
    // These are copies of the rotations before the turn, to be compared with the same chains after
    // it.
    const Quat hair = chainOf(Parts::Hair)->LocalRotation(), skirt = chainOf(Parts::Pants)->LocalRotation();
    Play("drag 150,600 305,600 0.15\nexpect page DressRoom\nexpect not text DRESSROOM_ROTATE_GUIDE");
    EXPECT_NEAR(ToEuler(Doll().CurrentRotate()).y, 280, 20);
    const auto swing = [](Quat a, Quat b) {
        // A quaternion and its negative are the same rotation, hence the abs. The min keeps
        // rounding above 1 from turning acos into NaN. A dot product of 0.9998 gives about 2.3
        // degrees, just over the bound of 2.
        return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.f)));
    };
    EXPECT_GT(swing(hair, chainOf(Parts::Hair)->LocalRotation()), 2);
    EXPECT_GT(swing(skirt, chainOf(Parts::Pants)->LocalRotation()), 2);

    // Having turned the doll once is remembered, so the guide stays away after a restart.
    PlayAnotherRun(
        "until page Main\ntap BottomMenuContoller.OnClickSelectMenuButton(1)\nuntil page DressRoom\n"
        "expect not text DRESSROOM_ROTATE_GUIDE");
}

TEST_F(DressRoomScenario, EveryCategoryOpensZoomsWearsAndRemoves) {
    GoTo(MainType::DressRoom);
    const std::vector<int> defaults = Worn();
    const float wholeFigure = Doll().CurrentScale().x;
    for (const Parts category : Categories) {
        // Skin is saved apart from the parts, as SkinColorIndex, so the checks on the worn list do
        // not suit it.
        if (category == Parts::SkinColor) continue;
        SCOPED_TRACE(EnumName(category));
        // Item 2 of every category is built in, and is not its default.
        const int item = PartsUtility::GetPartsInfoList(Gender::Female, category, false).at(0)->Index / 100 * 100 + 2;
        // The integer division cuts off the last two digits: from 10601 it makes 10600, and the
        // item is 10602.
        Wear(category, item);
        EXPECT_EQ(Doll().CurrentScale().x > wholeFigure, PartsUtility::GetZoomType(category) != ZoomType::None);
        EXPECT_THAT(Worn(), Contains(item));
        EXPECT_THAT(Marked("Selection"), ElementsAre(item));
        Play("expect target DressRoomUI.OnClickApplyCharacter");

        // A second tap on a worn item takes it off and puts the default back, which leaves nothing
        // to apply.
        TapItem(item);
        EXPECT_THAT(Worn(), UnorderedElementsAreArray(defaults));
        Play(CannotApply);
    }
    EXPECT_THAT(Device().recording.events, Contains("character_costume_female_Earing"));

    // The back key leaves an open list for the categories, and only then asks to quit.
    Play("back\nwait 0.3\nexpect text DRESSROOM_CATEGORY\nexpect not popup MessageBox\nback\nexpect popup MessageBox");
    EXPECT_EQ(Doll().CurrentScale().x, wholeFigure);
}

TEST_F(DressRoomScenario, SetsReplaceWhatTheyCoverAndHeelsLift) {
    GoTo(MainType::DressRoom);
    // Jeans are chosen first, so the set has to push out a picked item as well as the default
    // blouse.
    Wear(Parts::Pants, Jeans);
    Wear(Parts::Set, Sundress);
    EXPECT_THAT(Worn(), AllOf(Contains(Sundress), Not(Contains(Blouse)), Not(Contains(Jeans))));
    EXPECT_TRUE(Doll().AvatarAnimation().IsPlaying("q_f_0002"));
    Wear(Parts::Jacket, Tee);
    // The jacket ends the set, and the bare legs get the default skirt, not the jeans worn before.
    EXPECT_THAT(Worn(), AllOf(Contains(Tee), Contains(Skirt), Not(Contains(Sundress))));
    Wear(Parts::Set, Sundress);
    Wear(Parts::Set, NoSet);
    // Taking the set off brings both defaults back; the tee is not remembered either.
    EXPECT_THAT(Worn(), AllOf(Contains(Blouse), Contains(Skirt), Not(Contains(Sundress))));
    EXPECT_THAT(Marked("Selection"), ElementsAre(NoSet));

    const auto lift = [] { return Doll().PartsController().GetNode().LocalPosition().y; };
    Wear(Parts::Shoes, Pumps);
    EXPECT_FLOAT_EQ(lift(), 0.033f);
    // Tapping the worn pumps removes them, and the doll comes down to the floor again.
    TapItem(Pumps);
    EXPECT_FLOAT_EQ(lift(), 0);
    // Long enough for the motion of a newly worn item to run out and the idle clip to return.
    Play("wait 4");
    EXPECT_TRUE(Doll().AvatarAnimation().IsPlaying("animation_f_idle01"));
}

TEST_F(DressRoomScenario, AnItemThatWasNotDownloadedLeavesTheOutfit) {
    GoTo(MainType::DressRoom);
    Wear(Parts::Pants, Jeans);
    const std::vector<int> before = Worn();
    Wear(Parts::Set, 10903);
    // Compared in order, as a refused item must not touch the list at all.
    EXPECT_EQ(Worn(), before);
}

TEST_F(DressRoomScenario, LeavingWhileAnItemIsOnItsWayLeavesAWholeDoll) {
    GoTo(MainType::DressRoom);
    const std::vector<int> before = Worn();
    // Decoding stands still while this object lives, so the dress is still loading when the scene
    // changes. The pointer lets the test choose the moment it goes on.
    auto paused = std::make_unique<Texture::DecodingPause>();
    Open(Parts::Set);
    TapItem(Sundress);
    GoTo(MainType::Main);
    // The decoding now finishes for a doll that has already been left.
    paused.reset();
    GoTo(MainType::DressRoom);
    Play("wait 0.1");
    EXPECT_THAT(Worn(), UnorderedElementsAreArray(before));
    EXPECT_TRUE(Doll().PartsController().IsOutfitShown());
    size_t objects = 0;
    // Entries without an object are not counted.
    for (const EquipPartsInfo& worn : Doll().PartsController().GetEquipPartsList())
        objects += worn.PartsDataInfo != nullptr;
    // More controllers below the doll than worn objects would mean that a late item was left
    // hanging on it.
    EXPECT_EQ(Doll().GetNode().GetAllBelow<PartsController>().size(), objects);
    for (const MeshRenderer* mesh : Doll().GetNode().GetAllBelow<MeshRenderer>()) EXPECT_FALSE(mesh->IsHeld());
}

TEST_F(DressRoomScenario, EveryDownloadedItemHasItsThumbnailAndCanBeWorn) {
    // Set before the first Play, so that the game starts at this scene and goes the whole way to
    // the hub.
    _options.game.firstScene = "Logo";
    Play(Drive::FirstStart::ToHub);
    for (const Gender gender : {Gender::Female, Gender::Male}) {
        GoTo(MainType::DressRoom);
        for (const PartsCSVData* row : PartsUtility::GetPartsInfoList()) {
            if (row->Gender != gender || row->IsSlotDefaultResource()) continue;
            // Put on directly and not by taps, which spares scrolling to every item in the table.
            Doll().EquipParts(row->Index, true, row->PartsMotionType);
            EXPECT_TRUE(Doll().IsEquipParts(row->Index)) << row->ObjectFileName;
            EXPECT_TRUE(PartsUtility::IsValidThumbnailBundle(row->Index) &&
                        PartsUtility::GetPartsThumbnailImage(row->Index))
                << row->ObjectFileName;
        }
        GoTo(MainType::Main);
        // The gender is switched from the main scene, so the second round finds the male doll and
        // his items.
        Play("tap MainMenuScene.OnClickChangeGender");
        Confirm();
    }
}

TEST_F(DressRoomScenario, ApplyLastsAndResetOrLeavingUndoes) {
    GoTo(MainType::DressRoom);
    Play(CannotApply);
    Wear(Parts::SkinColor, 16);
    Play(Apply);
    Wear(Parts::EyeGlasses, Specs);
    Play(Apply);
    Play(CannotApply);
    const std::vector<int> applied = Worn();

    Wear(Parts::SkinColor, 12);
    Play(Reset);
    // Reset returns to what was last applied, here skin 16, and not to the look at the start of
    // the test.
    EXPECT_THAT(Marked("Selection"), ElementsAre(16));
    Wear(Parts::EyeGlasses, NoGlasses);
    const Vec3 zoom = Doll().CurrentScale();
    Play(Reset);
    Play(CannotApply);
    EXPECT_THAT(Marked("Selection"), ElementsAre(Specs));
    // Reset leaves the list open, and the zoom with it.
    EXPECT_EQ(Doll().CurrentScale(), zoom);

    // This hair is worn but never applied, so leaving the room must drop it.
    Wear(Parts::Hair, 10102);
    GoTo(MainType::Main);
    EXPECT_THAT(Worn(), UnorderedElementsAreArray(applied));
    GoTo(MainType::DressRoom);
    Play("expect text DRESSROOM_CATEGORY");
    EXPECT_THAT(Worn(), UnorderedElementsAreArray(applied));
    // Coming back starts at the categories, where the doll is shown smaller than in the glasses
    // list.
    EXPECT_LT(Doll().CurrentScale().x, zoom.x);

    const Value restarted = PlayAnotherRun("until page Main\ndump");
    EXPECT_THAT(WornIn(restarted), UnorderedElementsAreArray(applied));
    EXPECT_EQ(restarted["skin"].AsInteger(), 16);
}

TEST_F(DressRoomScenario, EveryFifthApplyShowsAnInterstitialAndStoresAlsoWhenItFails) {
    GoTo(MainType::DressRoom);
    Open(Parts::SkinColor);
    // The recording keeps growing, so an advertisement shows as a rise in the number of calls.
    const auto advertisementCalls = [this] { return Device().recording.CallsTo("ad").size(); };
    for (int count = 1; count <= 10; ++count) {
        // From here on advertisements fail: the fifth apply meets a working one, the tenth a
        // failing one, and both must store the skin.
        if (count == 6) Play("service ad fail");
        const size_t before = advertisementCalls();
        // Alternates between 12 and 11, so there is always a change to apply; tapping the same
        // skin again would offer none.
        const int skin = 11 + count % 2;
        TapItem(skin);
        Play(std::string(Apply) + "wait 2");
        EXPECT_EQ(advertisementCalls() > before, count % 5 == 0) << count;
        EXPECT_EQ(Characters().MainUserAvatar.SkinColorIndex, skin) << count;
    }
}

TEST_F(DressRoomScenario, AnItemOfALaterDayComesFirstWithItsMarkAndNoOtherCellKeepsIt) {
    constexpr int SecondDayHair = 10110;
    _options.device.now = "2027-04-01 10:00:00";
    // This run is the player's first day. The clock is then moved on two days, which brings the
    // later item into the list.
    PlayAnotherRun("until page Main");
    _options.device.now = "2027-04-03 10:00:00";
    GoTo(MainType::DressRoom);
    Open(Parts::Hair);
    EXPECT_THAT(Marked("New"), ElementsAre(SecondDayHair));
    EXPECT_EQ(Cells().at(0)->CurrentInfo().Index, SecondDayHair);
    Open(Parts::Face);
    // The face list must not show the mark that the hair list had just put on a cell.
    EXPECT_THAT(Marked("New"), ElementsAre());
    EXPECT_THAT(Marked("Selection"), ElementsAre(10201));
}

class CategoryCaptions : public DressRoomScenario, public testing::WithParamInterface<const char*> {};

// Neighbouring captions read as two words, not one, in every language.
TEST_P(CategoryCaptions, KeepAGapOfHalfALetterBetweenNeighbours) {
    // The language has to be set before the game starts, as GoTo does on the next line.
    _options.device.settings["language"] = GetParam();
    GoTo(MainType::DressRoom);
    int pairs = 0;
    for (const DressRoomCategoryScrollItem* row : World::Root().GetAllBelow<DressRoomCategoryScrollItem>()) {
        // Begins empty for each row, since the last caption of one row and the first of the next
        // are not neighbours.
        std::optional<Rect> left;
        for (const char* cell : {"Left", "Middle", "Right"}) {
            Node& caption = *row->GetNode().Find(cell)->FindBelow("Caption");
            // A hidden caption is passed over, so the next one is measured against the last that
            // can be seen.
            if (!caption.IsActive()) continue;
            Text& text = *caption.Get<Text>();
            const Rect lines = text.Layout().bounds;
            // Takes the bounds of the drawn text and not of its box, turned into world units. Only
            // the horizontal extent matters, so y and height stay 0.
            const Rect shown{caption.ToWorld({lines.x, lines.y, 0}).x, 0, lines.width * caption.WorldScale().x, 0};
            if (left) {
                SCOPED_TRACE(text.GetText());
                // Half the font size in world units: at size 30 and scale 1 the gap must be at
                // least 15.
                EXPECT_GE(shown.x - left->Max().x, text.Layout().size * caption.WorldScale().x / 2);
                ++pairs;
            }
            left = shown;
        }
    }
    // Guards against passing with nothing measured. Sixteen categories, three to a row, make five
    // full rows with two gaps each, which is 10.
    EXPECT_GE(pairs, 10);
}

INSTANTIATE_TEST_SUITE_P(Languages, CategoryCaptions,
                         testing::Values("ko_KR", "en_US", "ja_JP", "id_ID", "zh_CN", "zh_TW", "pt_BR", "es_ES",
                                         "ru_RU", "th_TH", "fr_FR", "de_DE", "it_IT", "tr_TR", "vi_VN"));

}  // namespace
}  // namespace Lumo
