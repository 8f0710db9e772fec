/*
 * Checks a capture without any camera, then three ways of resizing a picture small enough to work
 * out by hand.
 */
#include <gtest/gtest.h>

#include "data/saves/StoredPicture.h"
#include "tests/support/TestGame.h"
#include "ui/capture/CaptureScreenShotUtility.h"
#include "ui/capture/TextureExtension.h"

namespace Lumo {
namespace {

TEST(Capture, FailsAtOnceWithoutCameras) {
    Testing::TestGame game({.graphics = false}, {.firstScene = ""});
    std::string answer;
    CaptureScreenShotUtility::CaptureScreenShotLocalDecoration(
        1, [&](bool success, const std::string& error) { answer = success ? "saved" : error; });
    // No frame has run since the request, so the callback must have been called inside it.
    EXPECT_EQ(answer, "MakeTextrue Fail");
    EXPECT_EQ(PictureFiles::GetScreenShotImage(1).Get(), nullptr);
}

TEST(ResizeTexture, SamplesAtTheLowerLeftOfEachFootprint) {
    using Filter = TextureExtension::FilterMode;
    Bitmap ramp(4, 4);
    // Red grows by 40 a column and green by 40 a row, counted from the bottom, hence 3 - y.
    for (uint8_t y = 0; y < 4; ++y)
        for (uint8_t x = 0; x < 4; ++x) ramp.At(x, 3 - y) = {uint8_t(x * 40), uint8_t(y * 40), 0, 255};

    const Bitmap halved = TextureExtension::ResizeTexture(ramp, 2, 2, Filter::Average);
    EXPECT_EQ(halved.At(0, 1), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(halved.At(1, 0), (Pixel{60, 60, 0, 255}));
    // Column 3 of 8 falls on 1.5 of 4, halfway between 40 and 80, which gives 60.
    EXPECT_EQ(TextureExtension::ResizeTexture(ramp, 8, 8, Filter::Biliner).At(3, 0), (Pixel{60, 120, 0, 255}));
    EXPECT_EQ(TextureExtension::ResizeTexture(ramp, 8, 8, Filter::Nearest).At(5, 0), (Pixel{80, 120, 0, 255}));
}

}  // namespace
}  // namespace Lumo
