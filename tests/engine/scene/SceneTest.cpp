/*
 * Checks the life of nodes and components, routines, time, scene loading, rectangles, templates
 * and tweens. Witness components and the routines below write what happens to them into one shared
 * list, which SceneTest::Steps hands over and empties. A test builds nodes, usually from YAML,
 * advances the world in frames of a tenth of a second and compares the steps or values with what
 * it expects. The easing tests at the end need no world.
 */
#include <gmock/gmock.h>

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneCompiler.h"
#include "engine/scene/Time.h"
#include "engine/scene/WidgetRect.h"
#include "engine/tween/Tween.h"
#include "tests/support/ConsoleLog.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestScenes.h"

namespace Engine {

using Testing::BuildNodes;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::Named;

// Outlives the single test, so the fixture clears it before each one.
static std::vector<std::string> steps;

/// Writes down the steps it gets.
class Witness : public Component {
public:
    void Add(int amount) { count += amount; }

    Ref<Witness> other;
    int count = 0;
    bool hides = false;
    TextKey key;
    Event<> onPoke;

protected:
    void OnCreated() override {
        Note("created");
        // Switches its node off in the middle of its creation, before the node's own enabling and
        // before its children are created.
        if (hides) GetNode().SetActive(false);
    }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnDisabled() override { Note("disabled"); }
    // Tells whether the reference still holds at this moment.
    void OnDestroyed() override { Note(other ? "destroyed beside the other" : "destroyed"); }

private:
    void Note(const std::string& step) { steps.push_back(GetNode().Name() + " " + step); }

    REFLECTED(Witness)
};
DESCRIBE(Witness, Component) {
    MEMBERS(other, count, hides, key, onPoke, Add);
}

namespace {

struct SceneTest : testing::Test {
    SceneTest() { steps.clear(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(0.1f);
    }
    // Taking the list empties it, so each comparison covers just the steps since the last.
    static std::vector<std::string> Steps() { return std::exchange(steps, {}); }

    Testing::ConsoleLog console;
    World world;
};

// Takes its arguments by value, because the coroutine outlives the call that starts it and
// references to temporaries would dangle. "went on" appears only if the action leaves the routine
// alive for another frame.
Routine Run(std::function<void()> action, Wait wait) {
    co_await wait;
    action();
    co_await Wait::NextFrame();
    steps.emplace_back("went on");
}

// "returned" appears only when the inner routine has run to its end.
Routine Nest(Routine inner) {
    co_await inner;
    steps.emplace_back("returned");
}

TEST_F(SceneTest, RunsStepsInTreeOrderAndOnlyOnceActive) {
    Node& root = BuildNodes(R"(
- {name: A, Witness: {other: C}, children: [{name: B, Witness: {hides: true}, children: [{name: C, Witness: {other: A}}]}]})");
    Step();
    // B hides itself while it is created, so it is not enabled, and C beneath it is not even
    // created until B is switched on.
    EXPECT_THAT(Steps(), ElementsAre("A created", "A enabled", "B created", "A started"));
    Named("B").SetActive(true);
    // These steps come at once, within SetActive; starting would take a frame, and none has run.
    EXPECT_THAT(Steps(), ElementsAre("B enabled", "C created", "C enabled"));

    const Ref<Witness> inner = &Named<Witness>("C");
    root.Destroy();
    // The whole tree is disabled before any of it is destroyed. A and C refer to each other, and C
    // still finds A although A has had its last call: references lapse only after the whole tree
    // has been told.
    EXPECT_THAT(Steps(), ElementsAre("A disabled", "B disabled", "C disabled", "A destroyed beside the other",
                                     "B destroyed", "C destroyed beside the other"));
    EXPECT_FALSE(inner);
    EXPECT_THROW(inner->Add(1), std::logic_error);
    EXPECT_EQ(world.NodeCount(), 0u);
}

TEST_F(SceneTest, ACloneRefersIntoItselfAndSharesWhatIsOutside) {
    BuildNodes(R"(
- {name: Outside, Witness: {}}
- name: Cell
  Witness: {other: Inner, count: 3, onPoke: [{call: Add, arg: 1}, {target: /Outside, call: Add, arg: 10}]}
  children: [{name: Inner, Witness: {other: Outside}}])");
    Node& clone = Named("Cell").Clone();
    Witness& copy = *clone.Get<Witness>();
    // The reference to Inner moves to the clone's own Inner, while that one's reference to
    // Outside, which was not cloned, stays.
    EXPECT_EQ(&copy.other->GetNode(), clone.Find("Inner"));
    EXPECT_EQ(copy.other->other, &Named<Witness>("Outside"));
    // The first call has no target and so reaches the clone itself: 3 + 1 is 4, and the original
    // keeps 3. The second goes to Outside by its path.
    copy.onPoke.Raise();
    EXPECT_EQ(copy.count, 4);
    EXPECT_EQ(Named<Witness>("Cell").count, 3);
    EXPECT_EQ(Named<Witness>("Outside").count, 10);
}

TEST_F(SceneTest, RoutinesAndTweensMayEndTheirOwnObject) {
    for (const bool destroys : {false, true}) {
        const auto end = [destroys](Node& node) {
            return [&node, destroys] { destroys ? node.Destroy() : node.SetActive(false); };
        };
        Node &first = Node::Create("A"), &second = Node::Create("B");
        // Run needs its namespace here, since testing::Test has a member of that name.
        first.Add<Component>().StartRoutine(Nest(Engine::Run(end(first), Wait::NextFrame())));
        Tweens::After(second, 0.1f, end(second));
        Tweens::Scale(second, Vec3(2), 0.3f);
        Step(4);
        // Neither "went on" nor "returned": ending the node ends the inner routine and the one
        // that waits for it, whether the node is destroyed or merely switched off.
        EXPECT_THAT(Steps(), IsEmpty());
        EXPECT_EQ(world.RoutineCount() + Tweens::Count(), 0u);
    }
}

// The handle gets its value when StartRoutine returns, so it is used only after the first wait.
// Stop does not cut the routine off on the spot: it runs on to its next wait and ends there.
Routine StopAtOnce(RoutineHandle* self) {
    steps.emplace_back("began");
    co_await Wait::NextFrame();
    self->Stop();
    steps.emplace_back("stopped itself");
    co_await Wait::NextFrame();
    steps.emplace_back("never");
}

// With early set, the host is gone before the first wait and the routine ends at that wait, so the
// second Destroy is not reached with a dead pointer.
Routine EndHost(Component* host, bool early) {
    if (early) host->Destroy();
    co_await Wait::NextFrame();
    host->Destroy();
    steps.emplace_back("went on to its wait");
    co_await Wait::NextFrame();
    steps.emplace_back("never");
}

TEST_F(SceneTest, ARoutineMayStopItselfOrEndItsHostAtAnyWait) {
    Component& host = Node::Create("Host").Add<Component>();
    RoutineHandle self;
    self = host.StartRoutine(Nest(StopAtOnce(&self)));
    Step(3);
    // "returned" is missing too, because the handle belongs to the outer routine and stopping it
    // ends both.
    EXPECT_THAT(Steps(), ElementsAre("began", "stopped itself"));
    EXPECT_FALSE(self.IsRunning());

    for (const bool early : {true, false}) {
        Node& node = Node::Create("Other");
        const RoutineHandle handle = node.Add<Component>().StartRoutine(EndHost(node.Get<Component>(), early));
        Step(2);
        EXPECT_EQ(Steps(), early ? std::vector<std::string>{} : std::vector<std::string>{"went on to its wait"});
        EXPECT_FALSE(handle.IsRunning());
        // Only the component is gone; the node lives on until it is destroyed below.
        EXPECT_FALSE(node.Get<Component>());
        node.Destroy();
    }
    // One more frame, to show that nothing resumes late.
    Step();
    EXPECT_THAT(Steps(), IsEmpty());
    EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnRoutine) {
    Component& host = Node::Create("Host").Add<Component>();
    host.StartRoutine(Nest(Engine::Run([] { throw std::runtime_error("oops"); }, Wait::NextFrame())));
    host.StartRoutine(Nest(Engine::Run([] {}, Wait::EndOfFrame())));
    Step(3);
    // The exception ends up as a console message. The first pair of routines notes nothing, and
    // the second, on the same host, runs to its end.
    EXPECT_THAT(console.Take(), ElementsAre("oops"));
    EXPECT_THAT(Steps(), ElementsAre("went on", "returned"));
}

TEST_F(SceneTest, OnlyScaledWaitsStandStillWithTheTimeScale) {
    int scaled = 0, real = 0;
    Component& host = Node::Create("Host").Add<Component>();
    host.StartRoutine(Engine::Run([&] { ++scaled; }, Wait::Seconds(0.3f)));
    host.StartRoutine(Engine::Run([&] { ++real; }, Wait::RealSeconds(0.3f)));
    Time::SetScale(0);
    Step(3);
    // Real time here means the unscaled length of the frames, three of 0.1, and not the clock on
    // the wall.
    EXPECT_EQ(std::pair(scaled, real), std::pair(0, 1));
    Time::SetScale(1);
    Step(2);
    // The frames at scale 0 counted for nothing: after two more the scaled wait has had 0.2 of its
    // 0.3.
    EXPECT_EQ(scaled, 0);
    Step();
    EXPECT_EQ(scaled, 1);
}

TEST_F(SceneTest, AHeldLoadWaitsAndSparesPersistentNodes) {
    Testing::UseScenes({{"One", "[{name: Kept}, {name: Old}]"}, {"Two", "[{name: New}]"}});
    Scenes& scenes = World::Use<Scenes>();
    scenes.Load("One");
    Step();
    Named("Kept").KeepAcrossScenes();
    std::vector<std::string> read;
    scenes.Read.Add(nullptr, [&](const std::string& name, const Template& nodes) {
        read.push_back(name + " " + nodes.Nodes().Items().at(0)["name"].AsText());
    });
    const auto load = scenes.LoadAsync("Two");
    // Must be set before the next frame, or the scene could switch in.
    load->mayActivate = false;
    Step(5);
    // A held load stops at 0.9 however many frames pass.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_EQ(scenes.ActiveName(), "One");
    // Read once, while held, so that what the scene needs can be made ready before it switches in.
    EXPECT_THAT(read, ElementsAre("Two New"));
    load->mayActivate = true;
    Step();
    EXPECT_TRUE(load->isDone && World::Find("Kept") && World::Find("New") && !World::Find("Old"));
}

TEST_F(SceneTest, RectanglesFollowTheirParentAndTheirNode) {
    BuildNodes(R"(
- name: Parent
  rect: {size: [400, 200]}
  children: [{name: Bar, rect: {anchor: fill-top, size: [0, 50], margin: [10, 0, 30, 0]}}])");
    WidgetRect& bar = *Named("Bar").GetRect();
    Named("Parent").GetRect()->SetSize({600, 300});
    // The parent now spans -300 to 300 and -150 to 150. With 10 off the left and 30 off the right
    // the bar runs from -290 to 270, and its height of 50 hangs from the top, from 100 to 150.
    EXPECT_EQ(bar.WorldCorners()[0], Vec3(-290, 100, 0));
    EXPECT_EQ(bar.WorldCorners()[2], Vec3(270, 150, 0));
    Named("Bar").SetPosition({-10, 0, 0});
    // Counted from the middle of the parent's top edge, (0, 150), the position (-10, 0) is (-10,
    // -150).
    EXPECT_EQ(bar.AnchoredPosition(), Vec2(-10, -150));
}

TEST_F(SceneTest, TemplatesTakeParametersOverridesAndChildren) {
    const Testing::TemporaryFolder assets;
    Testing::WriteFile(assets / "frame.yaml", R"(
params: {count: 1, other: null}
Witness: {count: $count, other: $other}
children: [{name: Inner, Witness: {count: 5}}, {name: Body, slot: true}])");
    // The child goes into Body, the node marked as slot, and the override may name it although the
    // template does not know it. The override adds to Inner's Witness without displacing its count
    // of 5.
    Template(SceneCompiler(assets.Path()).CompileText(R"(
- {use: frame, name: A, count: 2, override: {Inner: {Witness: {other: Added}}}, children: [{name: Added, Witness: {}}]})"))
        .Instantiate();
    EXPECT_EQ(Named<Witness>("A").count, 2);
    EXPECT_EQ(Named<Witness>("Inner").count, 5);
    EXPECT_EQ(Named<Witness>("Inner").other->GetNode().Path(), "/A/Body/Added");
}

TEST_F(SceneTest, CheckingNamesEachFaultWithItsLine) {
    for (const char* fault : {"Nobody: {}", "Witness: {size: 1}", "Witness: {count: many}", "Witness: {other: Nowhere}",
                              "Witness: {onPoke: Missing}", "Witness: {onPoke: {call: Add, arg: x}}",
                              "Witness: {key: UNKNOWN}", "rect: {anchor: middle}", "colour: red"}) {
        // Each fault stands on the second line of the text, hence "a.yaml:2". The function given
        // to Check answers no to whatever it is asked, which leaves the text key unknown.
        const Template scene(SceneCompiler().CompileText(std::string("- name: A\n  ") + fault, "a.yaml"));
        EXPECT_THAT([&] { scene.Check([](std::string_view) { return false; }); },
                    testing::ThrowsMessage<DataError>(HasSubstr("a.yaml:2")))
            << fault;
    }
    // Checking creates no nodes.
    EXPECT_EQ(world.NodeCount(), 0u);
}

TEST_F(SceneTest, TweensDelayLoopHookAndCancel) {
    std::vector<float> values;
    int completions = 0;
    Node& node = Node::Create("A");
    Tweens::Float(node, 0, 2, 0.2f, [&](float value) { values.push_back(std::round(value)); })
        .SetDelay(0.15f)
        .SetLoop(Tween::Loop::PingPong, 2)
        .SetAdditiveCurve(Curve({{0, 1}}))
        .SetFloatHook([](float value) { return value * 10; })
        .OnComplete([&] { ++completions; });
    Step(10);
    // The first frame falls within the delay. At 0.2 the tween has run 0.05 of 0.2: 0.5, plus 1
    // from the curve, times 10 from the hook, is 15. At 0.4 it has run 0.25, but the pass still
    // shows its end, 30; the 0.05 left over counts for the way back, which gives 15 and then 10.
    EXPECT_THAT(values, ElementsAre(15, 25, 30, 15, 10));
    // Once for the whole tween, not for each of its two passes.
    EXPECT_EQ(completions, 1);

    Ref<Tween> handle = &Tweens::After(node, 5, [&] { ++completions; });
    // With true, clearing also calls the completion, long before the 5 seconds are over.
    Tweens::Clear(handle, true);
    EXPECT_EQ(completions, 2);

    node.SetLocalEuler({0, 0, 10});
    Tweens::RotateLocal(node, {0, 0, 350}, 0.4f);
    Step();
    // From 10 to 350 the short way is 20 degrees down; a quarter of the time makes it 5. The long
    // way would give 95.
    EXPECT_NEAR(node.LocalEuler().z, 5, 0.01);
}

TEST_F(SceneTest, TweensLoopByTheirKindAndCountOnScaledOrRealTime) {
    struct Case {
        Tween::Loop loop;
        int count;
        int passes;
        bool realTime;
        std::vector<float> values;
    };
    // A pass takes two of the eight frames. Once ignores its count of 3, PingPong counts each
    // direction as a pass, and Endless fits four passes in. The last case runs at time scale 0.
    const Case cases[] = {
        {Tween::Loop::Once, 3, 1, false, {5, 10}},
        {Tween::Loop::Restart, 2, 2, false, {5, 10, 5, 10}},
        {Tween::Loop::PingPong, 3, 3, false, {5, 10, 5, 0, 5, 10}},
        {Tween::Loop::Restart, Tween::Endless, 4, false, {5, 10, 5, 10, 5, 10, 5, 10}},
        {Tween::Loop::Once, 1, 1, true, {5, 10}},
    };
    for (const Case& each : cases) {
        std::vector<float> values;
        int passes = 0;
        Node& node = Node::Create("A");
        const Ref<Tween> tween = &Tweens::Float(node, 0, 10, 0.2f, [&](float value) { values.push_back(value); })
                                      .SetLoop(each.loop, each.count)
                                      .SetRealTime(each.realTime)
                                      .CompleteOnEveryPass()
                                      .OnComplete([&] { ++passes; });
        Time::SetScale(each.realTime ? 0 : 1);
        Step(8);
        Time::SetScale(1);
        EXPECT_THAT(values, testing::Pointwise(testing::FloatNear(1e-3f), each.values)) << int(each.loop);
        EXPECT_EQ(passes, each.passes) << int(each.loop);
        // A finished tween lets its reference lapse, so only the endless one is still there.
        EXPECT_EQ(static_cast<bool>(tween), each.count == Tween::Endless);
        node.Destroy();
        Step();
        EXPECT_FALSE(tween) << "ends with its owner";
    }
}

TEST(Easing, EveryKindIsContinuousFromStartToEnd) {
    for (const EnumMember& member : EnumMembers<Ease>()) {
        const auto ease = static_cast<Ease>(member.value);
        EXPECT_NEAR(Eased(ease, 0), 0, 1e-4) << member.name;
        // Shake and Punch come back to where they began; the others arrive at 1.
        EXPECT_NEAR(Eased(ease, 1), ease == Ease::Shake || ease == Ease::Punch ? 0 : 1, 1e-4) << member.name;
        for (float t = 0; t < 0.999f; t += 0.001f)
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.06) << member.name;
    }
    // A half turn is a tie, as 180 and -180 are equally far from 0; this fixes which one is
    // chosen.
    EXPECT_EQ(NearestAngle(0, 180), -180);
}

TEST(Easing, EachKindHasTheShapeOfItsName) {
    for (const EnumMember& member : EnumMembers<Ease>()) {
        const auto ease = static_cast<Ease>(member.value);
        const std::string_view name = member.name;
        // Has to come before "In", which these names start with as well. Kinds with none of the
        // three prefixes are not checked in this loop.
        if (name.starts_with("InOut")) {
            EXPECT_LT(Eased(ease, 0.2f), 0.2f) << name;
            for (const float t : {0.1f, 0.3f, 0.45f}) EXPECT_NEAR(Eased(ease, t) + Eased(ease, 1 - t), 1, 1e-4) << name;
        } else if (name.starts_with("In")) {
            EXPECT_LT(Eased(ease, 0.3f), 0.3f) << name;
        } else if (name.starts_with("Out")) {
            EXPECT_GT(Eased(ease, 0.3f), 0.3f) << name;
        }
    }
    // The values follow from the curves at one half: 0.5^2 is 0.25, 1 - 0.5^4 is 0.9375, 1 -
    // cos(45 degrees) is 0.29289 and 1 - sqrt(0.75) is 0.13397.
    const std::pair<Ease, float> halfway[] = {
        {Ease::None, 0.5f},       {Ease::Linear, 0.5f},      {Ease::InQuad, 0.25f},     {Ease::OutQuad, 0.75f},
        {Ease::InCubic, 0.125f},  {Ease::OutQuart, 0.9375f}, {Ease::InQuint, 0.03125f}, {Ease::InSine, 0.29289f},
        {Ease::InCirc, 0.13397f}, {Ease::Once, 0.5f},        {Ease::Clamp, 0.5f},       {Ease::PingPong, 0.5f},
    };
    for (const auto& [ease, value] : halfway) EXPECT_NEAR(Eased(ease, 0.5f), value, 1e-4) << int(ease);

    const auto lowest = [](Ease ease) {
        float low = 1;
        for (float t = 0; t <= 1; t += 0.01f) low = std::min(low, Eased(ease, t));
        return low;
    };
    EXPECT_LT(lowest(Ease::InBack), -0.05f) << "draws back first";
    EXPECT_LT(lowest(Ease::InElastic), -0.05f) << "swings before it leaves";
    EXPECT_GE(lowest(Ease::InBounce), 0) << "bounces off the start";
    // The first arc is 7.5625 t^2, and 2.75^2 is 7.5625, so it reaches exactly 1 at this time.
    EXPECT_NEAR(Eased(Ease::OutBounce, 1 / 2.75f), 1, 1e-3) << "lands once before it bounces";
    EXPECT_GT(Eased(Ease::Spring, 0.5f), 1) << "overshoots";
    EXPECT_EQ(NearestAngle(180, 0), 360);
}

}  // namespace
}  // namespace Engine
