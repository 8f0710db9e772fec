/*
 * Hangs a three-bone spring tail on a rig and checks how it swings as nodes are moved by hand and
 * the world is stepped. Tip and Swing measure in the rig's units, so the same tolerances serve a
 * rig at scale 0.01 and at 700. Trail drives a node sideways and returns the lag; the tests
 * compare that lag or wait for the tail to come back to rest.
 */
#include "engine/anim/SpringChain.h"
#include "engine/anim/SpringCollider.h"
#include "engine/anim/SpringDynamics.h"
#include "tests/engine/render/RenderStage.h"

namespace Engine {
namespace {

/// A tail of three bones hangs from the head, 0.3 long. A leg stands well to its left, a ball above that.
class Springs : public RenderStage {
protected:
    // The rig is a member, so it is already built when this body runs and the chain can be
    // collected.
    Springs() : RenderStage(false) { Find<SpringDynamics>("Rig").CollectChains(); }

    /// From the head, in the rig's units.
    Vec3 Tip() { return rig.ToLocal(Find("Tip").Position()) - Find("Head").LocalPosition(); }
    float Swing() { return glm::distance(Tip(), Vec3(0, -0.3f, 0)); }

    /// Moves a node right at one unit of the rig a second for 0.4 s; the furthest that the tip trails behind.
    float Trail(Node& node, float frame) {
        // The rig's own position is in its parent's units, so one rig unit takes its scale: at
        // scale 3 and 1/60 s it moves 0.05 a step.
        const float unit = &node == &rig ? rig.LocalScale().x : 1;
        float furthest = 0;
        world.Step(frame);
        // The bound lies just under 0.4 so that rounding in the sum cannot add a step: 24 steps at
        // 1/60 s, 8 at 1/20 s.
        for (float time = 0; time < 0.399f; time += frame) {
            node.SetLocalPosition(node.LocalPosition() + Vec3(frame * unit, 0, 0));
            world.Step(frame);
            furthest = std::max(furthest, -Tip().x);
        }
        return furthest;
    }

    Node& rig = Build(R"(
- name: Rig
  SpringDynamics: {}
  children:
  - {name: Leg, position: [-1, -0.25, -1], CapsuleCollider: {shape: {radius: 0.08, to: [0, 0, 2]}}}
  - {name: Ball, position: [-1, 0.5, 0], SphereCollider: {shape: {radius: 0.08}}}
  - {name: Head, children: [{name: Tail, SpringChain: {colliders: [Leg, Ball]}, children: [{position: [0, -0.1, 0],
      children: [{position: [0, -0.1, 0], children: [{name: Tip, position: [0, -0.1, 0]}]}]}]}]})");
};

TEST_F(Springs, TrailAndSettleAlikeAtAnyScaleAndFrameRate) {
    const float usual = Trail(Find("Head"), 1 / 60.f);
    EXPECT_GT(usual, 0.04f);
    for (const float scale : {0.01f, 1.f, 700.f}) {
        for (const float frame : {1 / 240.f, 1 / 60.f, 1 / 20.f}) {
            SCOPED_TRACE(fmt::format("scale {}, frame {}", scale, frame));
            rig.SetLocalScale(Vec3(scale));
            Wait(3);
            EXPECT_LT(Swing(), 0.002f);
            EXPECT_NEAR(Trail(Find("Head"), frame), usual, usual * 0.35f);
        }
    }
}

TEST_F(Springs, FeelTheRigMoveButNotJumpOrZoom) {
    Wait(0.1f);
    rig.SetLocalPosition({50, 0, 0});
    Wait(0.02f);
    rig.SetLocalPosition({50.5f, 0, 0});
    rig.SetLocalScale(Vec3(3));
    Wait(0.02f);
    EXPECT_LT(Swing(), 0.001f);
    EXPECT_GT(Trail(rig, 1 / 60.f), 0.02f);
    rig.Get<SpringDynamics>()->SetSimulating(false);
    Trail(rig, 1 / 60.f);
    EXPECT_LT(Swing(), 0.001f);
}

TEST_F(Springs, RestStillAgainstACollider) {
    // Each place is 0.04 beside and 0.03 above the resting tip, so 0.05 away and within the 0.08
    // radius: the tail has to be pushed aside. The leg starts at z -1 because its capsule runs 2
    // along z.
    for (const auto& [name, at] :
         {std::pair("Leg", Vec3(-0.04f, -0.27f, -1)), std::pair("Ball", Vec3(-0.04f, -0.27f, 0))}) {
        SCOPED_TRACE(name);
        const Vec3 away = Find(name).LocalPosition();
        Find(name).SetLocalPosition(at);
        Wait(2);
        const Vec3 tip = Tip();
        EXPECT_GT(glm::distance(Vec2(tip), Vec2(at)), 0.097f);
        Wait(0.01f);
        EXPECT_LT(glm::distance(Tip(), tip), 1e-4f);
        Find(name).SetLocalPosition(away);
        Wait(2);
        EXPECT_LT(Swing(), 0.002f);
    }
    Find("Leg").SetLocalPosition({-0.04f, -0.27f, -1});
    Wait(2);
    Find("Leg").Destroy();
    Wait(2);
    EXPECT_LT(Swing(), 0.002f);
}

TEST_F(Springs, RecoverFromStallsAndAZeroScale) {
    for (int frame = 0; frame < 200; ++frame) {
        Find("Head").SetLocalEuler({frame * 77, frame * 131, 0});
        Find("Head").SetLocalPosition({frame % 3, 0, 0});
        rig.SetLocalScale(Vec3(frame % 7 == 0 ? 0 : 1));
        // Steps of 5 s and of almost nothing take turns, and every seventh frame has a zero scale,
        // which cannot be inverted.
        world.Step(frame % 2 ? 5 : 1e-7f);
    }
    // Tip is read along the rig's axes, so the head must be upright again for straight down to
    // mean rest.
    Find("Head").SetLocalEuler({0, 0, 0});
    Wait(3);
    EXPECT_LT(Swing(), 0.002f);
}

}  // namespace
}  // namespace Engine
