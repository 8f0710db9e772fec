#pragma once

#include <gmock/gmock.h>

#include "core/scene/SceneBase.h"
#include "tests/support/ConsoleLog.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestScenes.h"

namespace Testing {

/// The real application object, cameras and overlays, in bare scenes named Main, Loading and Contents that each have a
/// root, a loader and an empty canvas. Points are canvas units from the middle of the screen.
class ToolkitStage : public testing::Test, private ConsoleLog, protected TestGame {
protected:
    ToolkitStage() : TestGame({.graphics = false}, {.firstScene = ""}) {
        UseScenes({{"Main", BareScene}, {"Loading", BareScene}, {"Contents", BareScene}});
        Engine::World::Use<Engine::Scenes>().Load("Main");
        Step();
        Named("Root").Add<Root>();
        Step();
    }

    std::vector<std::string> TakeErrors() { return Take(); }
    /// Puts a YAML list of nodes on the canvas and runs a frame.
    void Build(const std::string& nodes) {
        BuildNodes(nodes, &Named("Stage"));
        Step();
    }
    void Touch(Platform::InputEvent::Type kind, Engine::Vec2 point = {}) {
        device.input.Post({.type = kind, .position = point + Engine::Vec2(360, 640)});
        Step();
    }
    void Tap(Engine::Vec2 point, double seconds = 0) {
        Touch(Platform::InputEvent::Type::PointerDown, point);
        Wait(seconds);
        Touch(Platform::InputEvent::Type::PointerUp, point);
    }
    void Swipe(Engine::Vec2 from, Engine::Vec2 to, int frames) {
        Touch(Platform::InputEvent::Type::PointerDown, from);
        for (int i = 1; i <= frames; ++i)
            Touch(Platform::InputEvent::Type::PointerMove,
                  Engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Touch(Platform::InputEvent::Type::PointerUp, to);
    }
    void Back() { Touch(Platform::InputEvent::Type::Back); }

private:
    struct Root : Lumo::SceneBase {
        Root() : SceneBase("Main", Lumo::SceneType::Main) {}
    };
    static constexpr const char* BareScene = R"(
- use: templates/system/persistent
- {name: Root}
- {use: templates/kit/screen, name: Stage}
- {use: templates/system/scene_change, to: Contents, override: {Cover: {Image: {enabled: false}}}})";
};

}  // namespace Testing
