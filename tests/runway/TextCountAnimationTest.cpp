/*
 * Runs the counter on a real Text and looks at number and scale while it counts and after it has
 * ended.
 */
#include "runway/TextCountAnimation.h"

#include "engine/widgets/graphics/Text.h"
#include "tests/support/ToolkitStage.h"

namespace Lumo {
namespace {

using TextCountAnimationTest = Testing::ToolkitStage;

TEST_F(TextCountAnimationTest, CountsFromTheLastValueAndEndsAtItsOwnSize) {
    Build(R"(
- name: Fans
  rect: {}
  Text: {}
  TextCountAnimation: {animationText: ., useComma: true, usePlusMark: true, sclaeCurve: [[0, 0], [1, 1]]})");
    Node& node = Testing::Named("Fans");
    TextCountAnimation& counter = *node.Get<TextCountAnimation>();
    const auto shown = [&] { return node.Get<Text>()->GetText(); };
    EXPECT_EQ(shown(), "");

    counter.SetCount(1234);
    Wait(0.25);
    // A quarter of a second is about half the count, and half of 1234 is 617; the tolerance covers
    // frame steps.
    EXPECT_NEAR(std::stoi(shown()), 617, 50);
    EXPECT_GT(node.LocalScale().x, 1.2f);

    counter.SetCount(-5);
    EXPECT_EQ(shown(), "+1,234") << "the running count is completed first";
    Wait(0.6);
    // The plus mark is for gains, so a negative value shows its own sign alone.
    EXPECT_EQ(shown(), "-5");
    EXPECT_EQ(node.LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace Lumo
