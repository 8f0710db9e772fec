#include "engine/render/gl/Preparing.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Batcher.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "platform/Window.h"
#include "tests/engine/render/RenderStage.h"

namespace Engine {
namespace {

using Prepared = RenderStage;

// Whatever mix of pictures, glyphs, blending, clips and masks a screen draws into the window, each batch's state is
// one that the batcher names, so that all of them can be prepared before the player opens that screen; and once they
// have been, none of those draws counts as unprepared.
TEST_F(Prepared, EveryBatchIsDrawnInAStateThatTheBatcherNames) {
    const std::vector<DrawState> states = Batcher::States();
    Preparing::Add(states);
    Preparing::Start({});
    Preparing::Finish();
    EXPECT_TRUE(Preparing::IsDone());
    const size_t unknown = Preparing::UnknownDraws(), unprepared = Preparing::UnpreparedDraws();
    const auto green = Texture::FromBitmap(Bitmap(3, 3, Green)), blue = Texture::FromBitmap(Bitmap(3, 3, Blue));
    const auto faint = Texture::FromBitmap(Bitmap(3, 5, {0, 0, 255, 128}));
    const auto glyphs = Texture::ForCoverage(16, 16);
    glyphs->WriteCoverage(0, 0, 1, 1, std::array<uint8_t, 1>{255});
    const std::vector<std::vector<Paint>> mixes = {
        {{glyphs.get()}, {green.get()}, {}, {blue.get()}},
        {{blue.get()}, {faint.get()}, {glyphs.get()}, {green.get()}},
        {{faint.get()}, {glyphs.get()}},
        {{green.get()}, {}},
    };
    Painter& painter = Node::Create("Painter").Add<Painter>();
    painter.paint = [&](Batcher& batcher) {
        for (size_t mix = 0; mix < mixes.size(); ++mix) {
            const std::vector<Paint>& paints = mixes[mix];
            for (size_t i = 0; i < paints.size(); ++i) {
                batcher.Draw(Quad({-1 + float(i) * 0.1f, -1 + float(mix) * 0.2f, 0.1f, 0.1f}), Mat4(1), paints[i]);
            }
        }
        batcher.PushClip({-1, 0, 1, 1}, Mat4(1));
        batcher.PushMask(Quad({-1, 0, 1, 1}), Mat4(1), faint.get());
        batcher.Draw(Quad({-1, 0, 0.5f, 0.5f}), Mat4(1), {green.get()});
        batcher.Draw(Quad({-0.4f, 0, 0.2f, 0.2f}), Mat4(1), {glyphs.get()});
        batcher.Pop();
        batcher.PushMask(Quad({0, 0, 1, 1}), glm::rotate(Mat4(1), 0.3f, Vec3(0, 0, 1)), nullptr);
        batcher.Draw(Quad({0, 0, 1, 1}), Mat4(1), {.tint = Red.ToColor()});
        batcher.Pop();
        batcher.Pop();
    };
    Renderer::DrawFrame();
    EXPECT_GT(Renderer::Drawn().drawCalls, 3u);
    EXPECT_EQ(Preparing::UnknownDraws(), unknown);
    EXPECT_EQ(Preparing::UnpreparedDraws(), unprepared);
    Preparing::Stop();
    // The units follow the kinds, and each quad still shows its own picture.
    EXPECT_EQ(Seen(-0.85f, -0.95f), Green);
    EXPECT_EQ(Seen(-0.65f, -0.95f), Blue);
    EXPECT_EQ(Seen(-0.95f, -0.75f), Blue);
    EXPECT_EQ(Seen(-0.65f, -0.75f), Green);
}

}  // namespace
}  // namespace Engine
