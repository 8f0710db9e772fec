#pragma once

#include <gmock/gmock.h>

#include "engine/Console.h"
#include "engine/scene/World.h"
#include "tests/support/TestDevice.h"

namespace Engine {

/// A world with one camera and one 720 x 1280 canvas, played through the device's input.
/// Points are canvas units from the middle of the screen.
class WidgetStage : public testing::Test {
protected:
    explicit WidgetStage(bool graphics = false);
    ~WidgetStage() override;

    /// Puts a YAML list of nodes on the canvas and runs a frame.
    void Build(const std::string& children);
    Node& Find(const std::string& name) const;
    template <class T>
    T& Find(const std::string& name) const {
        return *Ref<T>(Find(name).Get<T>());
    }

    void Step(int frames = 1);
    void Post(Platform::InputEvent event);
    void Down(Vec2 point, int pointer = 0);
    void Move(Vec2 point, int pointer = 0);
    void Up(Vec2 point, int pointer = 0);
    void Tap(Vec2 point);
    /// Presses and moves, a step each frame, but does not let go.
    void Pull(Vec2 from, Vec2 to, int frames = 10);
    static Vec2 ToScreen(Vec2 point);

    Testing::TestDevice device;
    World world;

private:
    Console::Listener _console;
};

}  // namespace Engine
