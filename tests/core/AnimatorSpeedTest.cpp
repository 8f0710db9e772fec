/*
 * Checks that AnimatorSpeed passes its speed to the ClipStateMachine on its node, and that a state
 * can be asked of a destroyed machine.
 */
#include "core/AnimatorSpeed.h"

#include <gtest/gtest.h>

#include "engine/anim/ClipStateMachine.h"
#include "engine/scene/SceneCompiler.h"
#include "engine/scene/Scenes.h"

namespace Lumo {
namespace {

TEST(AnimatorSpeed, SetsTheSpeedOfAStateMachineThatMayBeAbsent) {
    World world;
    // The second node has no state machine, so instantiating it shows that none is required.
    const Template nodes(SceneCompiler().CompileText(R"(
- {AnimatorSpeed: {speed: 3}, ClipStateMachine: {states: [{name: Idle}]}}
- {AnimatorSpeed: {speed: 2}})"));
    const Ref<ClipStateMachine> animator = nodes.Instantiate().Get<ClipStateMachine>();
    EXPECT_EQ(animator->Speed(), 3);
    EXPECT_TRUE(AnimatorExtensions::IsCurrentState(animator, 0, "Idle"));
    EXPECT_FALSE(AnimatorExtensions::IsCurrentState(animator, 0, "Walk"));
    animator->Destroy();
    EXPECT_FALSE(AnimatorExtensions::IsCurrentState(animator, 0, "Idle"));
}

}  // namespace
}  // namespace Lumo
