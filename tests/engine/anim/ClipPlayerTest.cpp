/*
 * Tests how clips drive the nodes of a small scene built from YAML. A test adds a player, lets
 * time pass with Wait and reads the pose of the node "Bone". As "slide" moves 10 units a second, x
 * also tells how far that clip has run: 4 means 0.4 s. Other tests cover cameras, colours,
 * malformed data and the state machine.
 */
#include "engine/anim/ClipStateMachine.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/model/MeshRenderer.h"
#include "tests/engine/render/RenderStage.h"

namespace Engine {
namespace {

/// In "slide" x runs from 0 to 10 in a second; "hold" loops at 20; "grow" touches only the scale.
const std::string Clips = R"(clips: [
    {name: slide, tracks: [{node: Bone, property: Position, keys: [[0, [0, 0, 0]], [1, [10, 0, 0], Linear]]}]},
    {name: hold, loop: true, tracks: [{node: Bone, property: Position, keys: [[0, [20, 0, 0]], [0.5, [20, 0, 0]]]}]},
    {name: grow, tracks: [{node: Bone, property: Scale, keys: [[0, 2]]}]}])";

class Playing : public RenderStage {
protected:
    Playing() : RenderStage(false) {}

    // The reflected name of Player becomes the component's key, so the same scene serves the state
    // machine. Bone rests at x = -1, a value that no clip sets, which tells a return to rest from
    // a clip's pose.
    template <class Player = ClipPlayer>
    static Player& AddPlayer(const std::string& fields = "") {
        // Doubled braces are literal ones for fmt. With empty fields a comma is left at the end of
        // the map, which YAML allows.
        return *Build(fmt::format("[{{{}: {{{}, {}}}, children: [{{name: Bone, position: [-1, 0, 0]}}]}}]",
                                  Player::StaticType().name, Clips, fields))
                    .template Get<Player>();
    }
    static float X() { return Find("Bone").LocalPosition().x; }
};

TEST_F(Playing, RunsPausesRewindsAndKeepsTheLastPose) {
    ClipPlayer& player = AddPlayer();
    EXPECT_FALSE(player.Play("unknown"));
    ASSERT_TRUE(player.Play());
    Wait(0.3f);
    player.Play("slide");
    Wait(0.1f);
    // 0.3 s and 0.1 s make 4; a restart would show 1.
    EXPECT_NEAR(X(), 4, 0.01f) << "playing it again does not restart it";
    // Speed 0 holds the clip where it is without ending it.
    player.SetSpeed(0);
    Wait(0.2f);
    EXPECT_NEAR(X(), 4, 0.01f);
    player.SetSpeed(2);
    player.Rewind();
    Wait(0.1f);
    // 0.1 s at double speed is 0.2 s of the clip, counted from the rewind.
    EXPECT_NEAR(X(), 2, 0.01f);
    Wait(1);
    // Far past the end, the pose is exactly that of the last key.
    EXPECT_EQ(X(), 10);
    EXPECT_FALSE(player.IsPlaying("slide"));

    // A player that still wrote its last pose would put x back to 10.
    Find("Bone").SetLocalPosition({7, 0, 0});
    Wait(0.1f);
    EXPECT_EQ(X(), 7) << "a finished clip lets go";
    player.Play("slide");
    Wait(0.1f);
    player.Stop();
    Wait(0.1f);
    // The speed is still 2, so 0.1 s gives 2. Stopping keeps that pose and does not return to -1.
    EXPECT_NEAR(X(), 2, 0.01f);
}

TEST_F(Playing, CrossFadesWithoutJumpsEvenWhenInterrupted) {
    ClipPlayer& player = AddPlayer("defaultClip: hold, playOnEnable: true");
    Wait(0.1f);
    player.CrossFade("slide", 0.4f);
    Wait(0.2f);
    // Halfway through the fade both clips weigh the same: "hold" gives 20 and "slide", 0.2 s in,
    // gives 2, so x is 11.
    EXPECT_NEAR(X(), (20 + 2) / 2.f, 0.01f);
    // During a fade the incoming clip is the one that counts as playing.
    EXPECT_TRUE(player.IsPlaying("slide"));
    EXPECT_FALSE(player.IsPlaying("hold"));
    player.CrossFade("grow", 0.4f);
    Wait(0.01f);
    // The second fade starts from the blended pose at 11, not from either clip. In 0.01 s of 0.4 s
    // it moves about 0.3 towards -1, well within the tolerance.
    EXPECT_NEAR(X(), 11, 1);
    Wait(0.5f);
    EXPECT_EQ(X(), -1) << "what the new clip leaves alone goes back to rest";
    EXPECT_EQ(Find("Bone").LocalScale(), Vec3(2));
}

TEST_F(Playing, QueuesUntilTheEndUnlessOverruled) {
    ClipPlayer& player = AddPlayer();
    player.Play("slide");
    player.Queue("hold");
    // "slide" has 0.05 s left, so the queued clip must not have begun.
    Wait(0.95f);
    EXPECT_TRUE(player.IsPlaying("slide"));
    Wait(2);
    EXPECT_TRUE(player.IsPlaying("hold"));
    EXPECT_FLOAT_EQ(X(), 20);

    player.Queue("grow");
    // Playing a clip directly drops the queue. "slide" ends within the wait, so a surviving "grow"
    // would have become the current clip.
    player.Play("slide");
    Wait(2);
    EXPECT_EQ(player.CurrentClip(), "slide");
}

TEST_F(Playing, TakesAnotherClipUnderAPlayingNameAndSurvivesLosingItsNodes) {
    ClipPlayer& player = AddPlayer();
    player.Play("slide");
    player.AddClip(player.FindClip("hold"), "slide");
    // The name is already playing, but its clip has been replaced, so this call must take up the
    // new one: x is 20, where the old clip would show about 1.
    player.Play("slide");
    Wait(0.1f);
    EXPECT_FLOAT_EQ(X(), 20);
    // The tracks lose their node in the middle of the clip; the next frames must cope with that.
    Find("Bone").Destroy();
    Wait(0.1f);
    player.GetNode().SetActive(false);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(Playing, DrivesCamerasAndColoursWithCutsAndFullTurns) {
    // Tracks without a node drive the player's own node, here the camera; the others name the
    // child Lamp.
    Node& eye = Build(R"(
- Camera: {orthographic: false}
  children: [{name: Lamp, ShapeRenderer: {}}]
  ClipPlayer:
    playOnEnable: true
    clips:
    - name: show
      tracks:
      - {property: FieldOfView, keys: [[0, 20], [1, 40], [2, 70, Cut]]}
      - {property: Angles, keys: [[0, [0, 0, 0]], [1, [0, 360, 0]]]}
      - {node: Lamp, property: Color, keys: [[0, black], [1, white]]}
      - {node: Lamp, property: Active, keys: [[0, true], [1.5, false]]})");
    Wait(0.5f);
    EXPECT_NEAR(eye.Get<Camera>()->FieldOfView(), 30, 0.01f);
    // Halfway through the full turn the camera looks backwards. Blending rotations by the shortest
    // way would not turn it at all, as 0 and 360 degrees are the same direction.
    EXPECT_NEAR(eye.Forward().z, -1, 0.01f);
    EXPECT_NEAR(Find<MeshRenderer>("Lamp").GetColor().r, 0.5f, 0.01f);
    Wait(1.45f);
    // At 1.95 s the key at 2 s is not reached, and Cut keeps the former value of 40 until then
    // instead of blending towards 70.
    EXPECT_EQ(eye.Get<Camera>()->FieldOfView(), 40);
    EXPECT_FALSE(Find("Lamp").IsActive());
    Wait(0.1f);
    EXPECT_EQ(eye.Get<Camera>()->FieldOfView(), 70);
}

TEST_F(Playing, RefusesUnsoundClipData) {
    // In turn: no keys, times that run backwards, a property that is not accepted, a misspelt
    // field and an unknown easing.
    for (const std::string track : {"{keys: []}", "{keys: [[1, 0], [0, 1]]}", "{property: Weight, keys: [[0, 0]]}",
                                    "{nod: A, keys: [[0, 0]]}", "{keys: [[0, 0], [1, 1, Wobble]]}"}) {
        EXPECT_THROW(Clip::FromData(Value::FromYaml("{name: a, tracks: [" + track + "]}", "clip")), DataError) << track;
    }
}

TEST_F(Playing, StateMachineMovesOnWhenAClipEnds) {
    auto& machine =
        AddPlayer<ClipStateMachine>("speed: 2, states: [{name: Appear, clip: slide, next: hold}, {name: hold}]");
    // At speed 2 this is 0.8 s of a clip that lasts 1 s, so the first state still runs; 0.2 s more
    // brings it to 1.2 s and past the end.
    Wait(0.4f);
    EXPECT_TRUE(machine.IsInState(0, "Appear"));
    EXPECT_FALSE(machine.IsInState(1, "Appear"));
    Wait(0.2f);
    // A state can also be named with the prefix "Base.".
    EXPECT_TRUE(machine.IsInState(0, "Base.hold"));
    EXPECT_FLOAT_EQ(X(), 20);
    // Switching the node off and on starts again from the first state rather than resuming "hold".
    machine.GetNode().SetActive(false);
    machine.GetNode().SetActive(true);
    EXPECT_TRUE(machine.IsInState(0, "Appear"));
}

}  // namespace
}  // namespace Engine
