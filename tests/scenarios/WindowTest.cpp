#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/SceneCompiler.h"
#include "platform/Files.h"
#include "tests/scenarios/VirtualDisplay.h"

namespace Drive {
namespace {

namespace fs = std::filesystem;
using Engine::Pixel;

constexpr Pixel Rose = {0xE8, 0x40, 0x7A, 255}, Mint = {0x7F, 0xD8, 0xC4, 255}, Gold = {0xFF, 0xD2, 0x4A, 255},
                Plum = {0x3D, 0x21, 0x44, 255};

constexpr const char* Showroom = R"(
- name: Screen
  Canvas: {}
  CanvasScaler: {}
  children:
  - {name: Wall, rect: fill, Image: {color: blush}}
  - name: Switch
    rect: {at: [0, 500], size: [400, 120]}
    Image: {color: rose}
    Button: {onClick: {target: Lamp, call: SetActive, arg: true}}
  - {name: Lamp, active: false, rect: {at: [0, 340], size: [400, 120]}, Image: {color: mint}}
  - {name: Greeting, rect: {at: [0, 140], size: [640, 220]}, Text: {text: "안녕하세요 สวัสดีค่ะ Привет Xin chào bạn", size: 56, color: plum}}
  - name: List
    rect: {at: [0, -300], size: [600, 500]}
    Image: {color: ivory}
    RectClip: {}
    ScrollView: {content: Content, movement: Clamped}
    children:
    - name: Content
      rect: {anchor: fill-top, size: [0, 700]}
      children: [{name: Last, rect: {anchor: fill-bottom, size: [0, 100]}, Image: {color: gold}}]
)";

/// Copies the program into `folder`, beside the built-in resources with `yaml` in place of their first scene.
fs::path InstallWithFirstScene(const fs::path& folder, const std::string& yaml) {
    const fs::path build = Platform::Files::ProgramFolder();
    Testing::WriteFile(folder / "resources/scenes/Logo.nodes", Engine::SceneCompiler().CompileText(yaml).ToJson());
    for (const auto& entry : fs::directory_iterator(build / "resources"))
        if (entry.path().filename() != "scenes")
            fs::create_symlink(entry.path(), folder / "resources" / entry.path().filename());
    for (const char* file : {"corvane", "corvane.yaml"}) fs::copy_file(build / file, folder / file);
    return folder / "corvane";
}

TEST(WindowTest, TheRealProgramDrawsAndAnswersTheMouse) {
    const Testing::TemporaryFolder folder;
    const VirtualDisplay display;
    const auto comesToShow = [&](int x, int y, Pixel color) {
        return VirtualDisplay::Eventually([&] { return display.Screenshot().At(x, y) == color; });
    };
    Testing::ChildProcess game(
        {InstallWithFirstScene(folder.Path(), Showroom), "--size", "720x1280", "--data-dir", folder / "data"},
        display.ClientOptions());
    ASSERT_TRUE(comesToShow(360, 140, Rose));
    EXPECT_NE(display.Screenshot().At(360, 300), Mint);

    display.Operate("mousemove 360 140 sleep 0.2 click 1");
    EXPECT_TRUE(comesToShow(360, 300, Mint));

    display.Operate(
        "mousemove 360 1150 mousedown 1 sleep 0.2 mousemove 360 1050 sleep 0.2 mousemove 360 720 sleep 0.2 mouseup 1");
    EXPECT_TRUE(comesToShow(360, 1100, Gold));

    const Engine::Bitmap screen = display.Screenshot();
    Testing::WriteFile(Platform::Files::ProgramFolder() / "shots/window.png", screen.EncodePng());
    EXPECT_GT(std::count(screen.Pixels().begin(), screen.Pixels().end(), Plum), 5000) << "the greeting";
    EXPECT_TRUE(game.IsRunning());
}

}  // namespace
}  // namespace Drive
