/*
 * Plays picture scripts through the studio and checks them in pixels, saved files and recorded
 * device calls: importing, editing and deleting custom backgrounds, then capturing and sharing the
 * stage. A test joins the command strings below with those of StudioScenario, putting Offer ahead
 * of Import so that the chooser has a file to answer with. Afterwards it reads the save data, the
 * files named by PictureFiles or a screenshot. Flag is the usual picture because its two colours
 * show a turn or a shift at single sampled points. The parametrised suite at the end repeats the
 * capture in windows of three shapes.
 */
#include <SDL2/SDL.h>
#include <turbojpeg.h>

#include "engine/widgets/graphics/Image.h"
#include "studio/background/BGColorScrollController.h"
#include "tests/scenarios/studio/StudioScenario.h"

namespace Drive {
namespace {

using namespace Lumo;
namespace fs = std::filesystem;

// Blush is the colour expected on the page where a custom picture leaves it uncovered.
constexpr Pixel Red{220, 0, 0, 255}, Blue{0, 0, 220, 255}, Blush{0xFF, 0xE3, 0xEA, 255};

// Picks whatever the last Offer put in force. One offer serves several picks, as the repeated
// imports below rely on.
const std::string Import = "tap PhotoStudioBgScrollItemUI.OnClickImportImage\n";
// The wait belongs to the step: tests read the saved file and the list right after it, and the
// save needs that time.
const std::string Use = "tap CustomBGController.OnClickSaveCustomBGBtn\nwait 0.6\n";
const std::string OpenBar = "tap PhotoStudioMenuScene.OnClickPhotoMenu\n";
const std::string Capture = "tap PhotoStudioCaptureUI.OnClickCapture\nwait 0.6\n";

/// Twice as wide as high: red on the left, blue on the right.
Bitmap Flag() {
    Bitmap flag(400, 200, Blue);
    flag.Paste(Bitmap(200, 200, Red), 0, 0);
    return flag;
}

// Returns the picture as the bytes of a JPEG file. TJSAMP_444 keeps colour at full resolution, so
// the edge between red and blue is not smeared over neighbouring pixels.
std::string EncodeJpeg(const Bitmap& picture) {
    tjhandle encoder = tjInitCompress();
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // A pitch of 0 tells the library that the rows lie packed, four bytes a pixel. As bytes starts
    // out null, the library allocates the output itself.
    tjCompress2(encoder, &picture.Pixels().front().r, picture.Width(), 0, picture.Height(), TJPF_RGBA, &bytes, &size,
                TJSAMP_444, 90, 0);
    // The bytes are copied here because tjFree releases the library's buffer next.
    std::string file(bytes, bytes + size);
    tjFree(bytes);
    tjDestroy(encoder);
    return file;
}

class StudioPictures : public StudioScenario {
protected:
    /// The line that makes the chooser answer with a file of this content.
    std::string Offer(const std::string& content) {
        // The file is written while the script is being put together, not when it is played. The
        // running number gives each offer its own file (picked0, picked1), so a later offer does
        // not overwrite one that an earlier script still names. There is no extension, so the
        // content alone tells the format.
        const fs::path file = _folder / fmt::format("picked{}", _offers++);
        Testing::WriteFile(file, content);
        return "service picker " + file.string() + "\n";
    }
    // Keeps the order of the saved list, which the tests expect to run from the newest to the
    // oldest.
    static std::vector<int> CustomIndices() {
        std::vector<int> indices;
        for (const auto& entry : Saves().CustomBGInfo().CustomBGList) indices.push_back(entry.Index);
        return indices;
    }
    // Reads the file of the latest gallery call. At least one capture must have reached the
    // gallery before, as back() needs an entry.
    Bitmap GalleryPicture() {
        auto saved = Device().recording.CallsTo("gallery").back().details;
        return ReadPicture(DataFolder() / "Gallery" / saved["album"] / saved["name"]);
    }
    /// What the middle 720 x 1280 of the screen shows under the interface.
    Bitmap BareStage() {
        // The interface is hidden for the one screenshot and shown again, so that later commands
        // find their buttons.
        Named("Interface").SetActive(false);
        const Bitmap screen = Screenshot();
        Named("Interface").SetActive(true);
        // The crop is centred: a 960 x 1280 window is cut from x 120, a 720 x 1600 window from y
        // 160.
        return screen.Cropped((screen.Width() - 720) / 2, (screen.Height() - 1280) / 2, 720, 1280);
    }

private:
    int _offers = 0;
};

// Sends a JPEG through every gesture of the editor, then a PNG through none of them, and samples
// the saved files instead of the screen.
TEST_F(StudioPictures, APickedPictureIsMovedPinchedTurnedAndSaved) {
    Play(ToStudio + Open(Tab::BG) + Offer(EncodeJpeg(Flag())) + Import +
         R"(tap CustomBGMoveAndScaleController.OnClickRotate
expect not target PhotoStudioMenuScene.OnClickBackMain
pinch 360,640 1.5
drag 360,640 460,640
)" + Use);
    EXPECT_TRUE(Background().IsCustomBG());
    // Now upright with the red end on top, about 475 x 950, and 100 to the right.
    const Bitmap saved = ReadPicture(PictureFiles::CustomBG(0));
    ASSERT_EQ(saved.Height(), 1280);
    // About 475 x 950 around 460,640 spans x 222 to 698 and y 165 to 1115. The first two points
    // lie just inside opposite corners, the next two just outside the left and the upper edge, so
    // a wrong turn, size or shift misses at least one of them.
    EXPECT_TRUE(IsLike(saved.At(680, 200), Red));
    EXPECT_TRUE(IsLike(saved.At(240, 1080), Blue));
    EXPECT_TRUE(IsLike(saved.At(200, 640), Blush));
    EXPECT_TRUE(IsLike(saved.At(460, 140), Blush));

    // The next one starts afresh.
    Play(Offer(Flag().EncodePng()) + Import + Use);
    // Both points are 4 pixels from a side of the page, which the unedited flag reaches. A turn or
    // a shift left over from the first picture would uncover one of them.
    EXPECT_TRUE(IsLike(ReadPicture(PictureFiles::CustomBG(1)).At(4, 480), Red));
    EXPECT_TRUE(IsLike(ReadPicture(PictureFiles::CustomBG(1)).At(716, 800), Blue));
}

// Six imports take the numbers 0 to 5, and the sixth pushes out number 0 together with its file.
// They happen in a run of their own, so the second run has to find the list in the save.
TEST_F(StudioPictures, KeepsTheFiveNewestBackgroundsOverARestart) {
    std::string imports = ToStudio + Open(Tab::BG) + Offer(Flag().EncodePng());
    for (int i = 0; i < 6; ++i) imports += Import + Use;
    PlayAnotherRun(imports);

    // Cells count from 1 with the newest first, so the second of 5, 4, 3, 2, 1 is background 4.
    Play(ToStudio + Choose(Tab::BG, 2));
    EXPECT_THAT(CustomIndices(), testing::ElementsAre(5, 4, 3, 2, 1));
    EXPECT_FALSE(fs::exists(PictureFiles::CustomBG(0)));
    EXPECT_EQ(Background().BGItemIndex(), 4);

    // The second delete button belongs to background 4 as well, the one now on the stage.
    Play("tap PhotoStudioBgScrollItemUI.OnClickDeleteCustomBg#2\n" + Yes);
    EXPECT_THAT(CustomIndices(), testing::ElementsAre(5, 3, 2, 1));
    EXPECT_FALSE(fs::exists(PictureFiles::CustomBG(4)));
    EXPECT_FALSE(Background().IsCustomBG()) << "it leaves the stage with its file";
    EXPECT_FALSE(IsLike(Screenshot().At(10, 640), Red));
}

// The window takes another shape between two picks, and another before the next start.
TEST_F(StudioPictures, BackgroundsMadeInWindowsOfTwoShapesStayListedDrawnAndDeletable) {
    // The same script serves both picks, so the two backgrounds differ only in the window they
    // were made in.
    const std::string pick = Offer(Flag().EncodePng()) + Import + Use;
    Play(ToStudio + Open(Tab::BG) + pick);
    // Resizes the window of the running game; the wait in the next script lets the page settle in
    // its new shape before the second pick.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 960, 1280);
    Play("wait 0.3\n" + pick + "expect target PhotoStudioBgScrollItemUI.OnClickDeleteCustomBg#2");
    EXPECT_THAT(CustomIndices(), testing::ElementsAre(1, 0));
    // Each file keeps the width the page had when it was made, 720 for the first and 960 for the
    // second.
    EXPECT_EQ(ReadPicture(PictureFiles::CustomBG(0)).Width(), 720);
    EXPECT_EQ(ReadPicture(PictureFiles::CustomBG(1)).Width(), 960);
    Play(Choose(Tab::BG, 2));
    EXPECT_EQ(Background().BGItemIndex(), 0);
    EXPECT_TRUE(Background().IsCustomBG());
    // The page stands in the middle of the wider window.
    const Bitmap wide = Screenshot();
    // The older picture is 720 wide, so in a window of 960 it runs from x 120 to 840. Both points
    // lie 10 pixels inside its ends.
    EXPECT_TRUE(IsLike(wide.At(130, 640), Red));
    EXPECT_TRUE(IsLike(wide.At(830, 640), Blue));

    // The size is an option of the start, so it takes effect with the next run and not in the one
    // that is open.
    _options.device.size = {720, 1600};
    // The other run is over by the time the checks are made, so it leaves its screen in a file.
    const fs::path tall = _folder / "tall.png";
    PlayAnotherRun(ToStudio + Open(Tab::BG) + "tap PhotoStudioBgScrollItemUI.OnClickSelectItem#2\nshot " +
                   tall.string() + "\ntap PhotoStudioBgScrollItemUI.OnClickDeleteCustomBg#1\n" + Yes +
                   "tap PhotoStudioBgScrollItemUI.OnClickDeleteCustomBg\n" + Yes +
                   "expect not target PhotoStudioBgScrollItemUI.OnClickDeleteCustomBg");
    EXPECT_TRUE(IsLike(ReadPicture(tall).At(10, 800), Red));
    EXPECT_TRUE(IsLike(ReadPicture(tall).At(710, 800), Blue));
    EXPECT_FALSE(fs::exists(DataFolder() / "LocalScreenShot/CustomBG/CustomBG_0.png"));
    EXPECT_FALSE(fs::exists(DataFolder() / "LocalScreenShot/CustomBG/CustomBG_1.png"));
}

// The setup refers to background 0, which is then deleted. If the next pick took the number 0
// again, loading the setup would show the wrong picture without a word.
TEST_F(StudioPictures, ASetupKeepsTheNumberOfItsDeletedBackgroundFromTheNextPick) {
    Play(ToStudio + Open(Tab::BG) + Offer(Flag().EncodePng()) + Import + Use +
         "tap PhotoStudioMenuScene.OnClickSave\ntap PhotoStudioDecorationSaveScrollItemUI.OnClickSave\nwait 0.6\n" +
         "tap PhotoStudioMenuScene.EnableButtomScrollMenu\n" + Open(Tab::BG) +
         "tap PhotoStudioBgScrollItemUI.OnClickDeleteCustomBg\n" + Yes);
    EXPECT_FALSE(Background().IsCustomBG());

    Play(Offer(Bitmap(300, 300, Blue).EncodePng()) + Import + Use);
    // The list is empty before this pick, and still the number goes on to 1.
    EXPECT_THAT(CustomIndices(), testing::ElementsAre(1));
    Play(
        "tap PhotoStudioMenuScene.OnClickSave\ntap PhotoStudioDecorationSaveScrollItemUI.OnClickImport\n"
        "until text SAVE_MESSAGE_LOADING2\n" +
        Yes);
    // Loading reports the lost picture and falls back to background 0, rather than showing the
    // blue one.
    EXPECT_FALSE(Background().IsCustomBG());
    EXPECT_EQ(Background().BGItemIndex(), 0);
}

// Places a sticker and background 114 first, then leaves the import in every way that yields no
// picture, and finds both still there at the end.
TEST_F(StudioPictures, ABadOrCancelledPickLosesNothing) {
    // The first Import runs before any file is offered. The two after it open the editor and leave
    // it once by its button and once by the back key.
    Play(ToStudio + Choose(Tab::UI, 1) + Choose(Tab::BG, 1) + Import + Offer(Flag().EncodePng()) + Import +
         "tap CustomBGController.OnClickBackBtn\n" + Import +
         "back\nwait 0.3\nexpect not popup MessageBox\nexpect target PhotoStudioMenuScene.OnClickBackMain");
    const std::string png = Flag().EncodePng();
    // The checksums of the header, the last of its 33 bytes, and of the pixels, just before the 12 bytes of the end.
    std::string damagedHeader = png, damagedPixels = png;
    // A PNG starts with 8 bytes of signature and a 25-byte header chunk whose last four bytes are
    // its checksum, which makes 33. Flipping one bit of index 32 spoils the checksum and leaves
    // width and height readable.
    damagedHeader[32] = static_cast<char>(damagedHeader[32] ^ 1);
    // The closing chunk takes the last 12 bytes, so size - 13 is the last checksum byte of the
    // pixel chunk before it. The pixel data itself stays intact.
    damagedPixels[png.size() - 13] = static_cast<char>(damagedPixels[png.size() - 13] ^ 1);
    // In turn: an empty file, one that is no picture, one cut off halfway, one a single pixel too
    // wide, and the two with a wrong checksum. Each has to bring up the failure message by itself.
    for (const std::string& file : {std::string(), std::string("no picture"), png.substr(0, png.size() / 2),
                                    Bitmap(Bitmap::MaxSide + 1, 2, Red).EncodePng(), damagedHeader, damagedPixels})
        Play(fmt::format("{}{}until text MAIN_BG_IMAGE_FAIL\n{}", Offer(file), Import, Yes));
    // The last damaged file is still on offer; this time the message is closed with the back key
    // instead of its button.
    Play(Import + "until popup MessageBox\nback\nuntil target PhotoStudioMenuScene.OnClickBackMain");

    // A file below this path turns the path itself into a folder, so the picture cannot be written
    // there and the save has to fail.
    Testing::WriteFile(PictureFiles::CustomBG(0) / "in the way", "");
    Play(Offer(png) + Import + Use + "until text SAVE_MSG_NOT_SAVED\n" + Yes + Open(Tab::UI));
    EXPECT_TRUE(CustomIndices().empty());
    EXPECT_EQ(Background().BGItemIndex(), 114);
    EXPECT_EQ(Items().size(), 1u);
}

// The button for the paint list is not offered by itself, so the test switches its node on before
// tapping it.
TEST_F(StudioPictures, TheHiddenPaintListFillsWhatThePictureLeaves) {
    Play(ToStudio + Open(Tab::BG) + Offer(Flag().EncodePng()) + Import +
         "wait 0.1\nexpect not target CustomBGController.OnClickPaintBtn");
    Named("Paint").SetActive(true);
    Play("tap CustomBGController.OnClickPaintBtn");
    BGColorScrollController::Instance()->LoadData();
    Play("tap BGColorScrollItem.OnClickColorBtn#3\ntap BGColorScrollController.OnClcickBGBtn");
    // The flag crosses the middle of the page, so the upper left corner shows the chosen colour.
    EXPECT_TRUE(IsLike(Screenshot().At(10, 10), {0xE8, 0x40, 0x7A, 255}));
    // Enlarged this far, the picture leaves nothing of the page to paint, and the button goes
    // again.
    Play("pinch 360,640 6\nexpect not target CustomBGController.OnClickPaintBtn");
}

TEST_F(StudioPictures, SharingHandsOverTheFileAndTheLinksOpen) {
    Play(ToStudio + OpenBar + R"(tap PhotoStudioCaptureUI.OnClickShare
tap PhotoStudioCaptureUI.OnClickTwitter
tap PhotoStudioCaptureUI.OnClickInstagram
wait 1)");
    auto shares = Device().recording.CallsTo("share"), links = Device().recording.CallsTo("link");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_THAT(shares[0].details["text"], testing::HasSubstr("#CORVANE"));
    // The shared file has twice the page's width and height, so it is halved to meet the 720 x
    // 1280 of BareStage.
    EXPECT_LT(Difference(ReadPicture(shares[0].details["file"]).Halved(), BareStage()), 0.02);
    ASSERT_EQ(links.size(), 2u);
    // %23 is the hash sign, escaped because a plain one would begin the fragment of the address.
    EXPECT_THAT(links[0].details["url"], testing::EndsWith("/search?q=%23CORVANE&src=typd"));
    EXPECT_THAT(links[1].details["url"], testing::EndsWith("/explore/tags/CORVANE/"));
    EXPECT_TRUE(Device().recording.CallsTo("gallery").empty());
}

TEST_F(StudioPictures, ARefusingGalleryIsReportedAndNotCounted) {
    Play(ToStudio + OpenBar + "service permission denied");
    std::vector<std::string> warnings;
    // Declared ahead of the listener, which captures it by reference. Until SetListener has
    // returned it is empty, which is why the listener tests it before passing a message on.
    Console::Listener previous;
    previous = Console::SetListener([&](Console::Level level, std::string_view text) {
        if (level == Console::Level::Warning) warnings.emplace_back(text);
        if (previous) previous(level, text);
    });
    Play(Capture + "until text STUDIO_PHOTO_NOT_SAVED\n" + Yes);
    // The listener refers to local variables of this test, so it has to be taken out before they
    // go.
    Console::SetListener(previous);
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("The photo was not saved: No permission to write to ")));
    // A reference into the save data, so the check after the second capture reads the new count
    // without fetching it again.
    const int& counted = Saves().UserInfo().ReviewCheckValueInfo.ScreenShotCount;
    EXPECT_EQ(counted, 0);
    Play("service permission granted\n" + Capture + "expect not popup MessageBox\n" + OpenMenu + Open(Tab::BG));
    EXPECT_EQ(counted, 1);
}

class GalleryShapes : public StudioPictures, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(GalleryShapes, ThePictureIsTheStageWithoutItsInterface) {
    // Set before the first Play, because the game starts with these options.
    _options.device.size = {GetParam().first, GetParam().second};
    Play(ToStudio + Choose(Tab::BG, 2) + Choose(Tab::UI, 1) + OpenBar + Capture);
    const Bitmap picture = GalleryPicture();
    // The size is the same for each window shape, twice the 720 x 1280 page.
    EXPECT_EQ(glm::ivec2(picture.Width(), picture.Height()), glm::ivec2(1440, 2560));
    EXPECT_TRUE(picture.IsOpaque());
    EXPECT_LT(Difference(picture.Halved(), BareStage()), 0.02);

    // A custom background is as the editor showed it, on the stage and in the picture.
    Play(OpenMenu + Open(Tab::BG) + Offer(Flag().EncodePng()) + Import + "drag 300,600 400,700");
    // BareStage hides the interface but not the editor's tools, so these are hidden here and shown
    // again for the tap in Use.
    Named("Tools").SetActive(false);
    const Bitmap edited = BareStage();
    Named("Tools").SetActive(true);
    Play(Use + OpenBar + Capture);
    // Two screenshots of equal size have to match closely. The gallery picture is scaled down
    // first and gets ten times the tolerance.
    EXPECT_LT(Difference(BareStage(), edited), 0.002);
    EXPECT_LT(Difference(GalleryPicture().Halved(), edited), 0.02);
}

INSTANTIATE_TEST_SUITE_P(Windows, GalleryShapes,
                         testing::Values(std::pair(720, 1280), std::pair(720, 1600), std::pair(960, 1280)));

}  // namespace
}  // namespace Drive
