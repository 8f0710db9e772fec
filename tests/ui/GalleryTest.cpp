/*
 * Sends pictures through the gallery picker and compares the log of answers with what each request
 * should get. A test offers a file to the simulated device, opens a request and steps the game,
 * and the callbacks write into one shared list. The steps must come before the check, since the
 * answers arrive during them.
 */
#include <fmt/format.h>

#include "tests/support/ToolkitStage.h"
#include "ui/gallery/GalleryPickerUtility.h"

namespace Lumo {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct GalleryImport : Testing::ToolkitStage {
    /// Opens a request that writes what it is told into `told`.
    void Open(bool isCrop = false, bool isResize = false) {
        GalleryPickerUtility::OpenGallery(
            [this](const Bitmap& picture, float width, float height) {
                told.push_back(fmt::format("{}x{} from {}x{}", picture.Width(), picture.Height(), width, height));
            },
            [this](const std::string& error) { told.push_back(error); }, [this] { told.emplace_back("cancelled"); },
            isCrop, isResize, 16, 16);
    }
    void Offer(const std::string& content) {
        Testing::WriteFile(file, content);
        device.recording.pickedFile = file;
    }

    Testing::TemporaryFolder folder;
    const std::string file = folder / "picture.png";
    const std::string png = Bitmap(60, 40).EncodePng();
    std::vector<std::string> told;
};

TEST_F(GalleryImport, CropsAndResizesAndReportsTheSizeBefore) {
    Offer(png);
    for (const auto& [isCrop, isResize] : {std::pair{false, false}, {false, true}, {true, false}}) {
        Open(isCrop, isResize);
        Step(2);
    }
    // A crop cuts to the shorter side before the size is reported, so 60x40 becomes 40x40 from
    // 40x40, while a resize to 16x16 still reports 60x40.
    EXPECT_THAT(told, ElementsAre("60x40 from 60x40", "16x16 from 60x40", "40x40 from 40x40"));
}

TEST_F(GalleryImport, AFileThatIsDamagedHugeOrGoneIsAnError) {
    for (const std::string& content : {png.substr(0, png.size() / 2), Bitmap(Bitmap::MaxSide + 1, 1).EncodePng()}) {
        Offer(content);
        Open();
        Step(2);
    }
    // The device still picks this path, so the failure comes from reading the file.
    std::filesystem::remove(file);
    Open();
    Step(2);
    EXPECT_THAT(told, ElementsAre(StartsWith("Not a PNG"), StartsWith("Not a PNG"), "File not found. Path : " + file));
}

TEST_F(GalleryImport, OnlyTheLatestRequestIsAnsweredAndOnlyOnce) {
    GalleryPickerUtility::OpenGallery(
        {}, {}, [] { FAIL(); }, false, false, 0, 0);
    // This replaces the request above, whose cancel callback would fail the test. No file is
    // offered yet, so the answer is a cancel.
    Open();
    Step(2);
    Offer(png);
    // A pick that comes after the answer must add nothing to the list.
    GalleryPickerController::Instance()->OnImageSelect(file);
    EXPECT_THAT(told, ElementsAre("cancelled"));
}

TEST_F(GalleryImport, AFailingCallbackIsReportedToItsOwnRequestWhichMayOpenAnother) {
    Offer(png);
    const auto retry = [this](const std::string& error) {
        told.push_back(error);
        Open();
    };
    GalleryPickerUtility::OpenGallery([](const Bitmap&, float, float) { throw std::runtime_error("no room"); }, retry,
                                      {}, false, false, 0, 0);
    // Two steps serve the request that throws and two the one its error callback opens.
    Step(4);
    EXPECT_THAT(told, ElementsAre("no room", "60x40 from 60x40"));
}

}  // namespace
}  // namespace Lumo
