/*
 * Sets up a world with one camera for the drawing tests and reads back single pixels of it. Until
 * the destructor restores the former listener, a console message counts as a test failure.
 */
#include "tests/engine/render/RenderStage.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneCompiler.h"
#include "engine/scene/Scenes.h"

namespace Engine {

void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

RenderStage::RenderStage(bool graphics) : device({.graphics = graphics, .size = {200, 200}}) {
    _console = Console::SetListener([](Console::Level, std::string_view text) { ADD_FAILURE() << text; });
    Screen::Set(200, 200);
    Build("[{name: Camera, position: [0, 0, -10], Camera: {halfHeight: 1, layers: [Default]}}]");
}

RenderStage::~RenderStage() {
    Console::SetListener(_console);
    Renderer::ReleaseContext();
    Screen::Set(720, 1280);
}

Node& RenderStage::Build(const std::string& nodes) {
    return Template(SceneCompiler().CompileText(nodes)).Instantiate();
}

void RenderStage::Wait(float seconds) {
    // Rounded, so that float error cannot cost a frame.
    for (long frames = std::lround(seconds * 100); frames > 0; --frames) world.Step(0.01f);
}

Pixel RenderStage::Seen(float x, float y) {
    // Rows count downwards: (0.5, 0.5) is column 150, row 50. Keep x below 1 and y above -1, or
    // the pixel lies outside.
    return Renderer::Capture().At(static_cast<int>(100 + x * 100), static_cast<int>(100 - y * 100));
}

}  // namespace Engine
