#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "engine/Console.h"
#include "engine/render/Batcher.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Drawable.h"
#include "engine/scene/World.h"
#include "tests/support/TestDevice.h"

namespace Engine {

inline constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};
inline constexpr Pixel White{255, 255, 255, 255}, Black{0, 0, 0, 255};

void PrintTo(const Pixel& pixel, std::ostream* out);

MATCHER_P(IsAbout, expected, testing::PrintToString(expected)) {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 4; };
    return near(arg.r, expected.r) && near(arg.g, expected.g) && near(arg.b, expected.b) && near(arg.a, expected.a);
}

/// Stands in for a canvas.
struct Painter : Drawable {
    void Draw(const View& view) override { paint(view.batcher); }

    std::function<void(Batcher&)> paint;
};

inline std::vector<QuadVertex> Quad(const Rect& rect) {
    std::vector<QuadVertex> quad;
    AppendQuad(quad, rect, {0, 1}, {1, 0});
    return quad;
}

/// A world on a screen of 200 x 200, whose "Camera" sees from -1 to 1 both ways.
class RenderStage : public testing::Test {
protected:
    explicit RenderStage(bool graphics = true);
    ~RenderStage() override;

    /// Adds a YAML list of nodes, and returns the first.
    static Node& Build(const std::string& nodes);
    static Node& Find(const std::string& name) { return *Ref<Node>(World::Root().FindBelow(name)); }
    template <class T>
    static T& Find(const std::string& name) {
        return *Ref<T>(Find(name).Get<T>());
    }
    /// Runs frames of a hundredth of a second.
    void Wait(float seconds);
    /// Draws the screen, and gives the pixel over a point of the camera's space.
    static Pixel Seen(float x, float y);

    Testing::TestDevice device;
    World world;

private:
    Console::Listener _console;
};

}  // namespace Engine
