/*
 * Runs the program as a child process on a virtual display and plays a new player's first start
 * with the mouse, up to the hub and out through the quit question. That test knows the program
 * only by its pixels, waiting for points to take or lose a colour. The other test draws greetings
 * inside the test process and counts pixels of the text's colour.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Renderer.h"
#include "platform/Files.h"
#include "tests/scenarios/Scenario.h"
#include "tests/scenarios/VirtualDisplay.h"
#include "tests/support/TestScenes.h"

namespace Drive {
namespace {

using Engine::Pixel;

// The ranges leave room for shading: 230, 80, 120 passes, while white fails by its green.
bool IsRose(Pixel pixel) {
    return pixel.r > 190 && pixel.g < 110 && pixel.b > 80 && pixel.b < 160;
}

/// The shipped program in a real window. Points are pixels from the top left.
struct RealWindow : testing::Test {
    bool ComesToShow(int x, int y, const std::function<bool(Pixel)>& isColor) const {
        return VirtualDisplay::Eventually([&] { return isColor(display.Screenshot().At(x, y)); });
    }
    /// Waits for a rose button at the point, lets it settle, and clicks it.
    bool ClickButton(int x, int y) const {
        if (!ComesToShow(x, y, IsRose)) return false;
        display.Operate(fmt::format("mousemove {} {} sleep 0.5 click 1", x, y));
        // The click counts only once the point has lost its rose, so a button that stays put makes
        // this false after a minute.
        return ComesToShow(x, y, std::not_fn(IsRose));
    }
    void SaveScreenshot() const {
        Testing::WriteFile(Platform::Files::ProgramFolder() / "shots/window.png", display.Screenshot().EncodePng());
    }
    void TearDown() override {
        if (HasFailure()) SaveScreenshot();
    }

    // Members are built in this order and destroyed in reverse: the game needs the folder and the
    // display to start, and is gone before either of them.
    const Testing::TemporaryFolder data;
    const VirtualDisplay display;
    Testing::ChildProcess game{
        {Platform::Files::ProgramFolder() / "corvane", "--size", "720x1280", "--data-dir", data.Path()},
        display.ClientOptions()};
};

TEST_F(RealWindow, ANewPlayerReachesTheHubWithTheMouse) {
    ASSERT_TRUE(ClickButton(216, 900)) << "consent";
    ASSERT_TRUE(ComesToShow(260, 732, [](Pixel p) { return p.r > 240 && p.g < 225; })) << "the age wheel's plate";
    // Drags the age wheel up by 240 pixels in two steps with pauses, so that the program sees a
    // movement and not a jump.
    display.Operate(
        "sleep 1 mousemove 360 860 mousedown 1 sleep 0.3 mousemove 360 790 sleep 0.3 mousemove 360 620 sleep 0.3 "
        "mouseup 1");
    ASSERT_TRUE(ClickButton(216, 984)) << "age";
    ASSERT_TRUE(ClickButton(604, 856)) << "download";
    ASSERT_TRUE(ClickButton(200, 1100)) << "start";
    ASSERT_TRUE(ComesToShow(316, 1256, IsRose)) << "the name of the hub's middle tab";
    EXPECT_TRUE(Platform::Files::Exists(data / "Bundle/sound"));
    display.Operate("sleep 2");
    SaveScreenshot();

    display.Operate("key Escape");
    // The question covers or dims the tab, so the loss of its rose shows that the question has
    // come up.
    ASSERT_TRUE(ComesToShow(316, 1256, std::not_fn(IsRose))) << "the question whether to quit";
    ASSERT_TRUE(ClickButton(410, 776)) << "quit";
    EXPECT_EQ(game.Wait(), 0);
}

using Writing = Scenario;

TEST_F(Writing, KoreanThaiRussianAndVietnameseAreDrawn) {
    constexpr Pixel Plum = {0x3D, 0x21, 0x44, 255};
    Play("wait 0.1");
    for (const char* greeting : {"안녕하세요", "สวัสดีค่ะ", "Привет", "Xin chào bạn"}) {
        Testing::BuildNodes(fmt::format(R"(
- name: Sheet
  Canvas: {{}}
  children:
  - {{name: Paper, rect: fill, Image: {{color: white}}}}
  - {{name: Greeting, rect: fill, Text: {{text: "{}", size: 56, color: plum}}}})",
                                        greeting));
        Play("wait 0.1");
        const Engine::Bitmap screen = Engine::Renderer::Capture();
        // Only pixels of exactly this colour count, which leaves out the blended edges of the
        // letters.
        EXPECT_GT(std::count(screen.Pixels().begin(), screen.Pixels().end(), Plum), 1000) << greeting;
        EXPECT_EQ(Dump()["texts"].ToJson().find("true"), std::string::npos) << "clipped or missing glyphs";
        // Removed before the next round, or this greeting's pixels would be counted for the next
        // one too.
        Testing::Named("Sheet").Destroy();
    }
}

}  // namespace
}  // namespace Drive
