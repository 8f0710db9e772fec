#include <GLES3/gl3.h>
#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/desktop/SdlWindow.h"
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
    glReadPixels(89, 159, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    EXPECT_THAT(pixel, testing::ElementsAre(255, 0, 255, 255));
}

TEST(Window, MouseAndKeysBecomeOneFramesEvents) {
    Testing::TestDevice device({.size = {90, 160}});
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
    EXPECT_LT(glm::distance(device.input.Events()[0].position, glm::vec2(10, 140)), 0.01f);
    EXPECT_TRUE(device.input.BackPressed());

    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    device.Update();
    EXPECT_FALSE(device.input.BackPressed());
    EXPECT_TRUE(device.IsQuitting());
}

TEST(Window, NoDisplayIsAnErrorNotAnInvisibleWindow) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    SDL_ResetHints();
    EXPECT_THROW(SdlWindow({}), DeviceError);
    setenv("DISPLAY", ":9876", 1);
    EXPECT_THROW(SdlWindow({}), DeviceError);
}

TEST(Window, WithoutOpenGlEs3ItSaysSoInOneLine) {
    // The driver then offers nothing newer than OpenGL ES 2.
    setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
    try {
        SdlWindow({.size = glm::ivec2(90, 160), .offscreen = true});
        ADD_FAILURE() << "a window opened";
    } catch (const DeviceError& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("OpenGL ES 3 is not available: "));
        EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("\n")));
    }
    unsetenv("MESA_GLES_VERSION_OVERRIDE");
}

}  // namespace
