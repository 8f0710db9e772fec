/*
 * Plays the studio as a user would and checks what stands on the stage: the doll, the stickers and
 * speech bubbles, the background and the picker cells that offer them. Scripts tap and drag in
 * pixels counted from the top, while the rectangles from OnScreen count upwards from the bottom,
 * so several tests convert between the two. Some tests change rows of the item tables in place to
 * bring about a missing picture or a locked item, after the game has started and before the step
 * that reads them. The last suite repeats the layout checks in five window shapes.
 */
#include "avatar/catalogue/AvatarAnimationUtility.h"
#include "data/TimeUtility.h"
#include "data/tables/CSVDataManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/widgets/graphics/Image.h"
#include "studio/DecorationItemUtility.h"
#include "tests/scenarios/FirstStart.h"
#include "tests/scenarios/studio/StudioScenario.h"
#include "tests/support/WidgetProbe.h"
#include "ui/hub/Hub.h"

namespace Drive {
namespace {

using namespace Lumo;
using StudioStage = StudioScenario;

// The items behind the first three sticker cells, in that order: cell 1 is 246, cell 2 is 245,
// cell 3 is 244.
constexpr int Heart = 246, Star = 245, Sparkles = 244;

// Advances the animation by 0.3 seconds itself and compares the head's place exactly, so no time
// has to pass in the game. The doll is left in the later pose.
bool IsMoving(const AvatarController& doll) {
    const Mat4 before = doll.HeadBoneTransform()->WorldMatrix();
    doll.AvatarAnimation().Advance(0.3f);
    return doll.HeadBoneTransform()->WorldMatrix() != before;
}

TEST_F(StudioStage, PosesACharacterWithAMotionOnABackground) {
    // Starts from the very beginning, so that the first start creates the main avatar copied
    // below.
    _options.game.firstScene = "Logo";
    Play(FirstStart::ToHub);
    LocalCharacter tanned = Saves().CharacterInfo().MainUserAvatar;
    // Leaves the copy with the highest skin colour index in the table, whatever the order of the
    // rows, to tell it from the main avatar.
    for (const auto* skin : CSVDataManager::SKINCOLOR_FEMALE.Present())
        if (skin->Index != tanned.SkinColorIndex) tanned.SkinColorIndex = std::max(tanned.SkinColorIndex, skin->Index);
    // The copy goes into the second slot, since the first belongs to the main avatar and has no
    // delete button.
    Saves().CharacterInfo().InsetCharacter(2, Gender::Female, tanned.PartsList, 0, tanned.SkinColorIndex);
    Play(ToStudio);
    EXPECT_FALSE(IsMoving(Doll()));
    EXPECT_NE(Doll().CurrentSkinColorInfo().Index(), tanned.SkinColorIndex);

    Play(Choose(Tab::AVATAR, 1) + Choose(Tab::BG, 2) + Choose(Tab::MT, 2) + "wait 0.5");
    EXPECT_EQ(Doll().CurrentSkinColorInfo().Index(), tanned.SkinColorIndex);
    EXPECT_EQ(Background().BGItemIndex(), 113);
    EXPECT_NE(Doll().AnimationIndex(), 0);
    EXPECT_TRUE(IsMoving(Doll()));
    Play(Choose(Tab::MT, 1) + "wait 0.1");
    EXPECT_FALSE(IsMoving(Doll()));
    // Two motions were chosen, the second of which stands still, and the log holds one entry.
    EXPECT_EQ(TimesLogged("character_costume_female_Motion"), 1);

    // Only the second slot has a delete button.
    Play(Open(Tab::AVATAR) + "tap PhotoStudioCharacterItemUI.OnClickCharacterDeleteBtn\n" + Yes +
         "expect not target PhotoStudioCharacterItemUI.OnClickCharacterDeleteBtn");
    EXPECT_EQ(Saves().GetCharacterList(Gender::Female), 1);
    // Deleting the character from its slot does not change the doll already on the stage.
    EXPECT_EQ(Doll().CurrentSkinColorInfo().Index(), tanned.SkinColorIndex);
}

TEST_F(StudioStage, MovesTurnsScalesAndBinsTheDoll) {
    Play(ToStudio + "drag 360,600 200,700");
    // The drag goes 160 to the left and 100 down, and positions count upwards, hence both are
    // negative. The limits leave room for the distance that passes before a drag begins.
    EXPECT_LT(Doll().CurrentPosition().x, -100);
    EXPECT_LT(Doll().CurrentPosition().y, -70);
    EXPECT_NEAR(Doll().CurrentScale().x, 5.2f, 0.001f);

    Play(
        "tap AvatarController.OnClickAvatar\ntap PhotoStudioScaleUI.OnClickPlusBtn\n"
        "tap PhotoStudioScaleUI.OnClickRightBtn");
    // One step is 0.9: 5.2 becomes 6.1.
    EXPECT_NEAR(Doll().CurrentScale().x, 6.1f, 0.001f);
    // 324 degrees is a turn of 36 the other way round.
    EXPECT_NEAR(ToEuler(Doll().CurrentRotate()).y, 324, 0.1f);
    // Binding the panel again leaves her as she stands.
    Play("tap AvatarController.OnClickAvatar");
    EXPECT_NEAR(ToEuler(Doll().CurrentRotate()).y, 324, 0.1f);
    Play("hold PhotoStudioScaleUI.OnPressPlusBtn 3");
    // Holding the button goes on scaling until the upper limit of 10.
    EXPECT_FLOAT_EQ(Doll().CurrentScale().x, 10);

    // The point 360,88 near the top is the bin; dropping the doll there switches her off.
    Play("drag 220,800 360,88");
    EXPECT_FALSE(Doll().GetNode().IsActive());
    Play(OpenMenu + Choose(Tab::AVATAR, 1) + "tap AvatarController.OnClickAvatar\n" + OpenMenu + Open(Tab::BG));
    EXPECT_EQ(Doll().CurrentPartsIndexList().size(), Saves().CharacterInfo().MainUserAvatar.PartsList.size());
    // She comes back at her first size and not at the 10 she was binned with.
    EXPECT_NEAR(Doll().CurrentScale().x, 5.2f, 0.001f);
}

TEST_F(StudioStage, PlacesDragsScalesAndBinsStickers) {
    // The scale panel offers a sticker the plus button but not the turn the doll has.
    Play(ToStudio + Choose(Tab::UI, 1) + "drag DecorationUIItemController.OnClickUI 120,300\n" +
         "tap PhotoStudioScaleUI.OnClickPlusBtn\nexpect not target PhotoStudioScaleUI.OnClickRightBtn");
    ASSERT_EQ(Items().size(), 1u);
    // The middle of the 720 x 1280 screen is the origin and y points up, so 120,300 becomes 120 -
    // 360 = -240 and 640 - 300 = 340.
    EXPECT_LT(glm::distance(Vec2(Items()[0]->Posiiton()), Vec2(-240, 340)), 80) << "it trails by the drag threshold";
    EXPECT_FLOAT_EQ(Items()[0]->Scale().x, 1.2f);

    // The first sticker lies at 120,300, away from where new ones land, so this drag bins the
    // heart and leaves the star and the sparkles.
    Play(OpenMenu + Choose(Tab::UI, 2) + Choose(Tab::UI, 3) + "drag 120,300 360,88\n" +
         "expect not target PhotoStudioScaleUI.OnClickPlusBtn\n" + OpenMenu + Choose(Tab::UI, 1));
    std::vector<int> placed;
    for (const auto& item : Items()) placed.push_back(item->ItemIndex());
    EXPECT_THAT(placed, testing::ElementsAre(Star, Sparkles, Heart));
    EXPECT_EQ(Items()[2]->Scale(), Vec3(1)) << "the binned widget is used again";
}

// Places ten stickers and two bubbles without moving them, then measures where the game chose to
// put each one.
TEST_F(StudioStage, SpreadsNewItemsOverWhatThePlayerSees) {
    Play(ToStudio + Open(Tab::UI));
    for (int cell = 1; cell <= 10; ++cell) Play(fmt::format("tap PhotoStudioDecoScrollItemUI.OnClickItem#{}", cell));
    Play(Open(Tab::SPEECH) + "tap PhotoStudioDecoScrollItemUI.OnClickItem#1\n" +
         "tap PhotoStudioDecoScrollItemUI.OnClickItem#2");
    ASSERT_EQ(Items().size(), 12u);

    const Rect sheet = OnScreen(*Named("ItemMenu").Get<WidgetRect>());
    const Rect buttons = OnScreen(*Named("TopButtons").Get<WidgetRect>());
    const Rect photo = OnScreen(*Named("ItemMenu").Find("Photo")->Get<WidgetRect>());
    // The part of the stage left free, from the upper edge of the sheet to the lower edge of the
    // top buttons.
    const Rect seen{0, sheet.Max().y, 720, buttons.y - sheet.Max().y};
    // The ball of the head, seen from the front.
    Node& ball = *Doll().HeadBoneTransform()->Find("HeadCollider");
    // Projects the centre and a point 0.12 to its side; their distance on the screen is the radius
    // of the face in pixels.
    const Vec2 centre = OnScreen(ball.Position(), ball), edge = OnScreen(ball.ToWorld({0.12f, 0, 0}), ball);
    const float radius = glm::distance(centre, edge);
    const Rect face{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
    // With a face of almost no size the overlap check below would pass wherever the items lay.
    ASSERT_GT(face.width, 100);
    std::vector<Rect> placed;
    for (const auto& item : Items()) {
        const Rect area = OnScreen(item->PictureRect());
        SCOPED_TRACE(item->ItemIndex());
        EXPECT_EQ(Shared(area, seen), area.width * area.height) << "it shows whole above the sheet";
        EXPECT_EQ(Shared(area, photo), 0);
        EXPECT_EQ(Shared(area, face), 0);
        // Compares with the earlier items, each of which may lose less than a quarter of its
        // picture to this one.
        for (const Rect& before : placed)
            EXPECT_LT(Shared(area, before), before.width * before.height / 4) << "it hides little of the others";
        placed.push_back(area);
    }
    // Ten stickers fit side by side, but for the corners of their pictures.
    float shared = 0, whole = 0;
    // The first ten are the stickers; the two bubbles are left out. With j below i every pair
    // counts once, and together the overlaps must stay under a twentieth of the whole area.
    for (size_t i = 0; i < 10; ++i) {
        whole += placed[i].width * placed[i].height;
        for (size_t j = 0; j < i; ++j) shared += Shared(placed[i], placed[j]);
    }
    EXPECT_LT(shared, whole / 20);
}

TEST_F(StudioStage, ATapThatSlipsUnderHalfACentimetreStaysATap) {
    Play(ToStudio + Open(Tab::UI));
    // The position of a cell is taken from what can be tapped at the moment, so the test does not
    // depend on the layout of the sheet.
    const auto targets = WidgetProbe::Targets();
    const auto cell = std::ranges::find_if(targets, [](const WidgetProbe::Target& target) {
        return std::ranges::count(target.handlers, "PhotoStudioDecoScrollItemUI.OnClickItem") > 0;
    });
    ASSERT_NE(cell, targets.end());
    // The probe counts y from the bottom and the script from the top.
    const Vec2 at(cell->point.x, static_cast<float>(Screen::Height()) - cell->point.y);
    // The test's screen has 320 dots an inch: half a centimetre is 62 pixels.
    const auto slip = [&](float pixels) {
        // Moves straight up, the way the list scrolls, within 0.3 seconds.
        return fmt::format("drag {},{} {},{} 0.3", at.x, at.y, at.x, at.y - pixels);
    };
    // 40 pixels is under the limit and still places a sticker; the 80 below is over it and adds
    // none, so the count stays at 1.
    Play(slip(40));
    EXPECT_EQ(Items().size(), 1u);
    Play(slip(80) + "\nwait 1");
    EXPECT_EQ(Items().size(), 1u) << "it scrolls the list";
}

TEST_F(StudioStage, RefusesTheFiftyFirstItem) {
    Play(ToStudio + Open(Tab::UI));
    // The 51st tap is the one refused; the stage keeps 50.
    for (int i = 0; i < 51; ++i) Play("tap PhotoStudioDecoScrollItemUI.OnClickItem");
    Play("until text EXCEED_OBJECT_COUNT\n" + Yes);
    EXPECT_EQ(Items().size(), 50u);

    // Binning one makes room again, and the new item comes last in the list.
    Play("drag DecorationUIItemController.OnClickUI 360,88\n" + OpenMenu + Choose(Tab::UI, 2));
    ASSERT_EQ(Items().size(), 50u);
    EXPECT_EQ(Items().back()->ItemIndex(), Star);
}

TEST_F(StudioStage, ABubbleTakesKoreanAndEnglishButNoEmoji) {
    Play(ToStudio + Choose(Tab::SPEECH, 1) + "tap DecorationUIItemController.OnClickUI\ntype 안녕 😀Hello");
    // The emoji is dropped from the middle and the text around it stays.
    EXPECT_EQ(Items()[0]->SpeechBubbleText(), "안녕 Hello");
    Play("type " + std::string(60, 'w'));
    const int limit = DecorationItemUtility::GetDecorationItemInfo(Items()[0]->ItemIndex())->SpeechBubbleCharacterLimit;
    // Typing adds to the text. It already holds 8 characters, counting each Korean syllable and
    // the space as one, so limit - 8 letters still fit.
    EXPECT_EQ(Items()[0]->SpeechBubbleText(), "안녕 Hello" + std::string(limit - 8, 'w'));

    // It can be dragged by its text, and the next bubble in its widget is empty.
    Play("drag DecorationUIItemController.OnClickUI 360,88\n" + OpenMenu + Choose(Tab::SPEECH, 2));
    ASSERT_EQ(Items().size(), 1u);
    // The widget is used again after the bin, so the old text must not come along.
    EXPECT_EQ(Items()[0]->SpeechBubbleText(), "");
}

TEST_F(StudioStage, ItemsWithoutAPictureShowTheQuestionMark) {
    Play(ToStudio + Choose(Tab::UI, 1) + "drag DecorationUIItemController.OnClickUI 360,88\n" + OpenMenu +
         Choose(Tab::BG, 1));
    // The row is changed in place, because the game looks the item up in the same table. The name
    // points to no picture.
    const_cast<DecorationItemCSVData*>(DecorationItemUtility::GetDecorationItemInfo(Star))->ObjectFileName = "lost";
    const int notDownloaded = 201, background = 114, unknown = 9999;
    // Of the four, the first two are stickers whose picture cannot be shown. The other two, a
    // background and an index without a row, must add nothing, so two items remain.
    for (const int index : {Star, notDownloaded, background, unknown})
        DecorationUIListController::Instance()->AddUIItem(index);
    ASSERT_EQ(Items().size(), 2u);
    for (const auto& item : Items())
        EXPECT_EQ(item->GetNode().Find("Picture")->Get<Image>()->GetSprite()->name, "question mark_01");

    Background().SetBG(104, false);
    // This background ends up as 0 as well, instead of leaving an empty stage.
    EXPECT_EQ(Background().BGItemIndex(), 0);
}

// A cell holds a small copy of its sticker's own sprite, and a stand-in no longer than the sticker is away.
TEST_F(StudioStage, APickerCellCopiesItsOwnSpriteAndDropsTheStandInOnceTheStickerHasArrived) {
    Play(ToStudio + Open(Tab::UI));
    const int notDownloaded = 201;
    const std::shared_ptr<Sprite> standIn = DecorationItemUtility::GetUIThumbnail(notDownloaded);
    ASSERT_TRUE(standIn && standIn->texture);
    EXPECT_EQ(standIn->name, "question mark_01");
    // The cell's picture is 90 units wide; the question mark is cut from a sheet it shares with another.
    const glm::ivec2 target = Texture::LargestTarget();
    // The scale is that of the larger target side against 720 x 1280 and never below 1: a target
    // of 1440 x 2560 gives 2, so the cell needs 180 texels.
    const float needed = 90 * std::max({target.x / 720.f, target.y / 1280.f, 1.f});
    const auto texelsAcross = [](const Sprite& sprite, int width) {
        // The uv corners give the sprite's share of its sheet, and the sheet's width turns that
        // into texels. The sign is dropped, so a mirrored sprite measures the same.
        return std::abs(sprite.uvUpperRight.x - sprite.uvLowerLeft.x) * static_cast<float>(width);
    };
    const std::shared_ptr<Sprite> questionMark = DecorationItemUtility::QuestionMark();
    const float own = texelsAcross(*questionMark, questionMark->texture->Width());
    // The copy need not be finer than the original or than the cell can show; the 1 allows for
    // rounding.
    EXPECT_GE(texelsAcross(*standIn, standIn->texture->HeldSize().x), std::min(own, needed) - 1);
    EXPECT_LE(standIn->texture->HeldSize().x, std::ceil(needed));

    // Its bundle arrives, while a cell still shows the stand-in; a built-in picture stands for it here.
    auto& row = const_cast<DecorationItemCSVData&>(*DecorationItemUtility::GetDecorationItemInfo(notDownloaded));
    row.IsDefaultResource = true;
    row.ObjectFileFolder = "Stickers";
    row.ObjectFileName = "bow";
    EXPECT_EQ(DecorationItemUtility::GetUIThumbnail(notDownloaded)->name, "bow");
}

TEST_F(StudioStage, ResetAndEveryWayOutClearTheStage) {
    const std::string decorate = Choose(Tab::BG, 1) + Choose(Tab::UI, 1);
    // The pattern is expected after leaving the studio but not after a reset, which stays in it.
    const auto expectCleared = [&](bool withPattern) {
        EXPECT_TRUE(Items().empty());
        EXPECT_EQ(Background().BGItemIndex(), 0);
        EXPECT_EQ(Background().GetNode().Find("Default")->Get<Image>()->GetSprite()->name, "gradient");
        EXPECT_EQ(Named("Pattern").GetBelow<Image>() != nullptr, withPattern);
    };
    // Both questions are turned down, one with the back key and one with the cancel button, and
    // the sticker has to stay.
    Play(ToStudio + decorate + "tap PhotoStudioMenuScene.OnClickReset\nuntil popup MessageBox\nback\n" +
         "tap PhotoStudioMenuScene.OnClickBackMain\ntap MessageBox.ClickCancelBtn\n" +
         "expect event photostudio_pop_main_btn_cancel");
    EXPECT_EQ(Items().size(), 1u);

    Play("tap PhotoStudioMenuScene.OnClickReset\n" + Yes);
    expectCleared(false);
    EXPECT_EQ(TimesLogged("main_tap_photostudio"), 2);

    Play(decorate + "tap PhotoStudioMenuScene.OnClickBackMain\n" + Yes + "until page Main");
    expectCleared(true);

    // The tab is remembered.
    Play(ToStudio + "expect target PhotoStudioDecoScrollItemUI.OnClickItem\n" + decorate);
    // Taken before the move, while this doll is still the one on the stage.
    const Ref<AvatarController> studioDoll = &Doll();
    // Leaves without the button and its question, so clearing must not depend on the answer given
    // there.
    Hub::MoveTo(MainType::Runway);
    Play("until page Runway");
    expectCleared(true);
    EXPECT_FALSE(studioDoll->GetNode().IsActive());
}

TEST_F(StudioStage, RecycledCellsShowOnlyTheirOwnMarks) {
    // A fixed clock keeps the number of New marks the same on whatever day the test runs.
    _options.device.now = "2026-12-26 10:00:00";
    Play(ToStudio + Open(Tab::UI));
    const auto shownMarks = [] {
        const auto images = Named("Decorations").GetAllBelow<Image>();
        return std::count_if(images.begin(), images.end(), [](Image* one) { return one->GetNode().Name() == "New"; });
    };
    const auto atTop = shownMarks();
    EXPECT_GT(atTop, 0);
    // The list is dragged for two seconds and given two more to come to rest. Its cells now serve
    // other rows and must have lost the marks of the first ones.
    Play("drag 360,1260 360,300 2\nwait 2");
    EXPECT_EQ(shownMarks(), 0);
    Play(Open(Tab::UI));
    // Opening the tab again shows the first rows, with as many marks as before.
    EXPECT_EQ(shownMarks(), atTop);

    EXPECT_FALSE(Named("StickerTab").Find("New")->IsActive());
    // Grants three items for the moment. The sticker tab must announce them, and the motion tab
    // must not.
    Saves().PurchaseInfo().AddAdPackage(7, TimeUtility::GetCurrentTime(), {18, 19, 20});
    Play(OpenMenu + OpenMenu);
    EXPECT_TRUE(Named("StickerTab").Find("New")->IsActive());
    EXPECT_FALSE(Named("MotionTab").Find("New")->IsActive());
}

TEST_F(StudioStage, ItemsThatNothingHandsOutAreLockedAndLeadToTheStore) {
    // Rewrites the kind of every offered row of one type, in the table the running game reads.
    const auto setKind = [](DecorationItemType type, PurchaseType kind) {
        for (const auto* row : DecorationItemUtility::GetOfferedList(type))
            const_cast<DecorationItemCSVData*>(row)->PurchaseType = kind;
    };
    const auto marks = [](std::string_view list, std::string_view mark) {
        const auto nodes = Named(list).GetAllBelow<Image>();
        // Counts the active images, since a cell that shows no lock may still hold the
        // switched-off node.
        return std::count_if(nodes.begin(), nodes.end(),
                             [&](Image* one) { return one->GetNode().Name() == mark && one->GetNode().IsActive(); });
    };
    Play(ToStudio);
    setKind(DecorationItemType::UI, PurchaseType::Reward);
    setKind(DecorationItemType::BG, PurchaseType::ADPackage);
    Play(Choose(Tab::UI, 1) + "until popup StorePopup\n");
    EXPECT_TRUE(Items().empty());
    EXPECT_GT(marks("Decorations", "Lock"), 0);
    // For these rows each lock comes with an advertisement mark. The motions below have no such
    // way to be unlocked and show the lock alone.
    EXPECT_EQ(marks("Decorations", "AD"), marks("Decorations", "Lock"));

    Play("back\nuntil not popup StorePopup\n" + Choose(Tab::BG, 1) + "until popup StorePopup\nback\n");
    // The tap leads to the store and the background stays as it was.
    EXPECT_EQ(Background().BGItemIndex(), 0);

    // A cell that showed a locked row shows no lock for an open one.
    setKind(DecorationItemType::UI, PurchaseType::Free);
    Play("until not popup StorePopup\n" + Choose(Tab::UI, 1));
    EXPECT_EQ(marks("Decorations", "Lock"), 0);
    EXPECT_EQ(Items().size(), 1u);

    // A locked motion is not played; the cell that stands still is never locked.
    for (const auto* motion : AvatarAnimationUtility::GetAvatarAnimationIInfoList(Doll().Gender()))
        const_cast<AvatarAnimationCSVData*>(motion)->PurchaseType = PurchaseType::None;
    Play(Choose(Tab::MT, 2) + "until popup StorePopup\nback\nuntil not popup StorePopup\n");
    EXPECT_EQ(Doll().AnimationIndex(), 0);
    // Every motion cell but one has a lock: the row that stands still is spared although its kind
    // was changed with the others.
    EXPECT_EQ(marks("Motions", "Lock"), marks("Motions", "Thumbnail") - 1);
    EXPECT_EQ(marks("Motions", "AD"), 0);
}

// No check follows the 300 random steps; the script has to reach its end.
TEST_F(StudioStage, SurvivesAMonkey) {
    Play(ToStudio + Choose(Tab::UI, 1) + Choose(Tab::SPEECH, 1) + "monkey 300");
}

class StageShapes : public StudioStage, public testing::WithParamInterface<std::pair<int, int>> {};

// Compares the layout with the window's own size, and the pixels with the interface shown and
// hidden.
TEST_P(StageShapes, TheStageFillsTheScreenBetweenTheTopButtonsAndTheSheet) {
    const glm::ivec2 screen(GetParam().first, GetParam().second);
    _options.device.size = screen;
    Play(ToStudio);
    const Rect buttons = OnScreen(*Named("TopButtons").Get<WidgetRect>());
    const Rect sheet = OnScreen(*Named("ItemMenu").Get<WidgetRect>());
    const Rect photo = OnScreen(*Named("ItemMenu").Find("Photo")->Get<WidgetRect>());
    // 0 stands for the background the studio opens with, so nothing is chosen in that pass.
    for (const int background : {0, 2}) {
        SCOPED_TRACE(background);
        if (background) Play(Choose(Tab::BG, background));
        Node& shown = *Background().GetNode().Find("Default");
        const Rect picture = OnScreen(*shown.Get<WidgetRect>());
        const Vec2 natural = shown.Get<Image>()->GetSprite()->size;
        EXPECT_NEAR(picture.width / picture.height, natural.x / natural.y, 0.01) << "it is not stretched";
        // The picture has to reach or pass all four sides of the screen; half a pixel is allowed
        // for rounding.
        EXPECT_LE(picture.x, 0.5f);
        EXPECT_LE(picture.y, 0.5f);
        EXPECT_GE(picture.Max().x, static_cast<float>(screen.x) - 0.5f);
        EXPECT_GE(picture.Max().y, static_cast<float>(screen.y) - 0.5f);
    }

    // Between the buttons and the sheet, the controls change no pixel of the stage but the photo button's.
    const Bitmap shown = Screenshot();
    Named("Interface").SetActive(false);
    const Bitmap bare = Screenshot();
    Named("Interface").SetActive(true);
    // Turns a height above the lower edge into a row of the screenshot: on a screen 1280 high,
    // 1200 from the bottom is row 80.
    const auto row = [&](float fromBottom) { return screen.y - static_cast<int>(std::lround(fromBottom)); };
    const auto onPhoto = [&](int x, int y) {
        const float up = static_cast<float>(screen.y - y);
        return x >= photo.x && x <= photo.Max().x && up >= photo.y && up <= photo.Max().y;
    };
    int differ = 0, seen = 0;
    // Starts at the lower edge of the top buttons, which is the smaller row, and ends at the upper
    // edge of the sheet. The photo button floats in between and is left out.
    for (int y = row(buttons.y); y < row(sheet.Max().y); ++y)
        for (int x = 0; x < screen.x; ++x)
            if (!onPhoto(x, y)) {
                ++seen;
                differ += !IsLike(shown.At(x, y), bare.At(x, y));
            }
    // Makes sure that more than half of the screen was compared, as an empty area would show no
    // difference either.
    ASSERT_GT(seen, screen.x * screen.y / 2);
    EXPECT_LT(differ, seen / 1000);
}

// From 3:4 to 9:21.
INSTANTIATE_TEST_SUITE_P(Windows, StageShapes,
                         testing::Values(std::pair(960, 1280), std::pair(720, 1280), std::pair(720, 1560),
                                         std::pair(720, 1600), std::pair(720, 1680)));

}  // namespace
}  // namespace Drive
