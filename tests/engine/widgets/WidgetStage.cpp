/*
 * Plays a scene as a user would: Build compiles a scene text into nodes, the pointer calls turn
 * canvas points into screen points, and Post runs a frame after each event, so a test can check
 * the outcome at once. For the whole life of the fixture a listener turns console text into a test
 * failure. The destructor puts the earlier listener back.
 */
#include "tests/engine/widgets/WidgetStage.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneCompiler.h"
#include "engine/scene/Scenes.h"

namespace Engine {

using Type = Platform::InputEvent::Type;

WidgetStage::WidgetStage(bool graphics) : device({.graphics = graphics}) {
    _console = Console::SetListener([](Console::Level, std::string_view text) { ADD_FAILURE() << text; });
    Screen::Set(720, 1280);
}

WidgetStage::~WidgetStage() {
    Console::SetListener(_console);
    Renderer::ReleaseContext();
}

void WidgetStage::Build(const std::string& children) {
    const std::string stage = R"(
- {name: Camera, position: [0, 0, -100], Camera: {}}
- name: Canvas
  Canvas: {camera: Camera}
  CanvasScaler: {}
  children:)";
    // The list is joined right behind `children:`, so a block list has to open with a line break
    // and be indented by two spaces or more.
    Template(SceneCompiler().CompileText(stage + children)).Instantiate();
    Step();
}

Node& WidgetStage::Find(const std::string& name) const {
    return *Ref<Node>(World::Root().FindBelow(name));
}

void WidgetStage::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        device.Update();
        // A fixed step keeps results free of the machine's speed.
        world.Step(1.f / 60);
    }
}

void WidgetStage::Post(Platform::InputEvent event) {
    device.input.Post(std::move(event));
    Step();
}

void WidgetStage::Down(Vec2 point, int pointer) {
    Post({Type::PointerDown, pointer, ToScreen(point)});
}

void WidgetStage::Move(Vec2 point, int pointer) {
    Post({Type::PointerMove, pointer, ToScreen(point)});
}

void WidgetStage::Up(Vec2 point, int pointer) {
    Post({Type::PointerUp, pointer, ToScreen(point)});
}

void WidgetStage::Tap(Vec2 point) {
    Down(point);
    Up(point);
}

void WidgetStage::Pull(Vec2 from, Vec2 to, int frames) {
    Down(from);
    // Starts at 1 because Down already pressed at `from`; the last move lands on `to`. From 0 to
    // 100 in 10 frames, the first move is at 10.
    for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, float(i) / float(frames)));
}

Vec2 WidgetStage::ToScreen(Vec2 point) {
    // The smaller ratio keeps the whole canvas on the screen. At 1440 x 2560 the scale is 2, so
    // (100, 0) becomes (920, 1280).
    const Vec2 ratio = Screen::Size() / Vec2(720, 1280);
    return Screen::Size() / 2.f + point * std::min(ratio.x, ratio.y);
}

}  // namespace Engine
