/*
 * Checks the window from inside and from outside the process. The first two tests draw and push
 * SDL events through a TestDevice; the third constructs SdlWindow in a spoilt environment and
 * expects an exception. The last starts the real program in a child process and reads its exit
 * code and error output, because that is where a player would meet the failure.
 */
#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <thread>

#include "platform/Files.h"
#include "platform/desktop/SdlWindow.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestDevice.h"

namespace {

using namespace Platform;
using Type = InputEvent::Type;

TEST(Window, OffScreenThereIsAMultisampledFramebufferToDrawInto) {
    const Testing::TestDevice device({.size = {90, 160}});
    EXPECT_EQ(device.window->Size(), glm::ivec2(90, 160));
    EXPECT_THAT(reinterpret_cast<const char*>(glGetString(GL_VERSION)), testing::StartsWith("OpenGL ES 3"));
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    EXPECT_EQ(samples, 4);

    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    std::array<std::uint8_t, 4> pixel{};
    // For a 90 by 160 window this is the pixel in the far corner, so the buffer must cover the
    // full size.
    glReadPixels(89, 159, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    EXPECT_THAT(pixel, testing::ElementsAre(255, 0, 255, 255));
}

TEST(Window, MouseAndKeysBecomeOneFramesEvents) {
    Testing::TestDevice device({.size = {90, 160}});
    // Two of the five count: the left press and the first Escape. Motion with no button held, the
    // right button and the key repeat must leave no event.
    std::vector<SDL_Event> events(5);
    events[0].motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5};
    events[1].button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT};
    events[2].button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20};
    events[3].key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}};
    events[4].key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}};
    for (SDL_Event& event : events) SDL_PushEvent(&event);

    device.Update();
    ASSERT_EQ(device.input.Events().size(), 2u);
    EXPECT_EQ(device.input.Events()[0].type, Type::PointerDown);
    // SDL measures y from the top and the game from the bottom, so 20 becomes 160 - 20 = 140.
    EXPECT_LT(glm::distance(device.input.Events()[0].position, glm::vec2(10, 140)), 0.01f);
    EXPECT_TRUE(device.input.BackPressed());

    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    device.Update();
    // The back key holds for one update and is gone at the next.
    EXPECT_FALSE(device.input.BackPressed());
    EXPECT_TRUE(device.IsQuitting());
}

TEST(Window, NoDisplayIsAnErrorNotAnInvisibleWindow) {
    // Nothing restores these variables, so they stay changed for the rest of the process.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    // A driver chosen earlier through a hint would outlive the unset variable.
    SDL_ResetHints();
    EXPECT_THROW(SdlWindow({}), DeviceError);
    // DISPLAY is set now, but to a display number at which no server is expected.
    setenv("DISPLAY", ":9876", 1);
    EXPECT_THROW(SdlWindow({}), DeviceError);
}

TEST(Window, WithoutADisplayOrOpenGlEs3TheGameSaysSoInOneLine) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "no display: "},
        // The driver then offers nothing newer than OpenGL ES 2.
        {"env SDL_VIDEODRIVER=offscreen MESA_GLES_VERSION_OVERRIDE=2.0", "OpenGL ES 3 is not available: "},
    };
    for (const auto& [environment, start] : cases) {
        const Testing::TemporaryFolder folder;
        // With exec the shell becomes env and then the game, so the child's state and exit code
        // are the game's own.
        Testing::ChildProcess game({"sh", "-c",
                                    fmt::format("exec {} '{}' --data-dir '{}' 2>'{}'", environment,
                                                (Files::ProgramFolder() / "corvane").string(),
                                                (folder / "data").string(), (folder / "said").string())});
        // A game that wrongly opens its window would run on, and Wait would block; the deadline
        // turns that into a failure.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (game.IsRunning() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_FALSE(game.IsRunning()) << environment << ": the game is running";
        EXPECT_EQ(game.Wait(), 1) << environment;
        const std::string said = Testing::ReadFile(folder / "said");
        EXPECT_THAT(said, testing::StartsWith(fmt::format("corvane: {}", start)));
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

}  // namespace
