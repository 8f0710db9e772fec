/*
 * Follows the shine over the grade card's gauge frame by frame and compares the stretch it covers
 * with the filled part.
 */
#include "engine/scene/WidgetRect.h"
#include "engine/widgets/graphics/Image.h"
#include "tests/support/ToolkitStage.h"

namespace Lumo {
namespace {

struct GaugeShine : Testing::ToolkitStage {
    /// Where the shine reaches over one crossing, in the gauge's units from its middle.
    std::pair<float, float> Reach(const WidgetRect& shine) {
        // The bounds start inside out, so the first drawn frame replaces both; if none is drawn
        // they come back unchanged, which the empty gauge relies on.
        float left = 1e9f, right = -1e9f;
        for (int frame = 0; frame < 60; ++frame) {
            Wait(1 / 60.);
            // A shine without width counts as not drawn.
            if (shine.Size().x <= 0) continue;
            const float x = shine.GetNode().LocalPosition().x;
            left = std::min(left, x - shine.Size().x / 2);
            right = std::max(right, x + shine.Size().x / 2);
        }
        return {left, right};
    }
};

TEST_F(GaugeShine, StaysOnTheFilledPartAndIsGoneFromAnEmptyGauge) {
    Build("- {use: templates/runway/grade_card, name: Card}");
    Image& fill = *Testing::Named("Card").FindBelow("Fill")->Get<Image>();
    const WidgetRect& shine = *Testing::Named("Card").FindBelow("Shine")->GetRect();
    // Positions are taken from the middle, so the gauge runs from -end to end. Half filled, the
    // fill stops at -end + end = 0.
    const float end = fill.GetRect().Size().x / 2;

    for (const float filled : {1.f, 0.5f, 0.1f}) {
        SCOPED_TRACE(filled);
        fill.SetFill(filled);
        const auto [left, right] = Reach(shine);
        EXPECT_GE(left, -end - 1);
        EXPECT_LE(right, -end + 2 * end * filled + 1);
        EXPECT_GT(right - left, end * filled) << "it still crosses the most of it";
    }
    fill.SetFill(0);
    EXPECT_EQ(Reach(shine), std::pair(1e9f, -1e9f)) << "at no frame is any of it drawn";
}

}  // namespace
}  // namespace Lumo
