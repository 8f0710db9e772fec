/*
 * Checks which node a pointer reaches and which events it then gets, in which order. Posted input
 * goes through Pointers to the topmost node that takes hits, where a PointerDiary notes each
 * callback as a word to be compared as one string. Further tests cover overlapping canvases and
 * cameras, handlers that remove their own node, and the probe that lists reachable buttons and
 * visible texts.
 */
#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/input/Pointers.h"
#include "tests/engine/widgets/WidgetStage.h"
#include "tests/support/WidgetProbe.h"

namespace Engine {

using testing::ElementsAre;
using Type = Platform::InputEvent::Type;

/// Writes down the pointer events that reach it.
class PointerDiary : public Component, public PressHandler, public HoverHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent&) override { entries += "down "; }
    void OnPointerUp(const PointerEvent&) override { entries += "up "; }
    void OnPointerClick(const PointerEvent&) override { entries += "click "; }
    void OnPointerEnter(const PointerEvent&) override { entries += "enter "; }
    void OnPointerExit(const PointerEvent&) override { entries += "exit "; }
    void OnPotentialDrag(const PointerEvent&) override { entries += "potential "; }
    void OnBeginDrag(const PointerEvent&) override { entries += "begin "; }
    void OnEndDrag(const PointerEvent&) override { entries += "end "; }
    // Adds up how far two fingers move apart. Position less delta is where a finger was before, so
    // the sum grows by the new distance less the old one; with any other number of touches only
    // the word is written.
    void OnDrag(const PointerEvent&) override {
        entries += "drag ";
        const auto touches = Pointers::Touches();
        if (touches.size() != 2) return;
        spread += glm::distance(touches[0].position, touches[1].position) -
                  glm::distance(touches[0].position - touches[0].delta, touches[1].position - touches[1].delta);
    }
    void Choose(int choice) { choices.push_back(choice); }
    // Hands over the entries and empties them, so that each phase of a test is judged alone.
    std::string Take() { return std::exchange(entries, {}); }

    std::string entries;
    std::vector<int> choices;
    float spread = 0;

    REFLECTED(PointerDiary)
};
// Makes Choose known by name, so that a scene can bind a button to it with "call: Choose".
DESCRIBE(PointerDiary, Component) {
    MEMBERS(Choose);
}

class Pointer : public WidgetStage {
protected:
    std::string HitAt(Vec2 point) const {
        // A point that hits nothing gives an empty name.
        const Node* hit = Pointers::HitAt(ToScreen(point));
        return hit ? hit->Name() : "";
    }
};

TEST_F(Pointer, SendsEventsInOrder) {
    Build("\n  - {name: Pad, rect: {size: [200, 200]}, PointerDiary: {}}");
    auto& diary = Find<PointerDiary>("Pad");

    Down({0, 0});
    // Five units are too few to begin a drag, so the release still counts as a click.
    Move({5, 0});
    Up({5, 0});
    EXPECT_EQ(diary.Take(), "enter down potential up click exit ");

    // Two steps of 75: the first begins the drag inside the pad, the second leaves it, yet drags
    // go on reaching the node that was pressed. The release brings no click.
    Pull({0, 0}, {150, 0}, 2);
    Up({150, 0});
    EXPECT_EQ(diary.Take(), "enter down potential begin drag exit drag up end ");

    Down({0, 0});
    // A cancelled press ends with an exit alone; the finger's real release afterwards reaches
    // nobody.
    Pointers::CancelPress(0);
    Up({0, 0});
    EXPECT_EQ(diary.Take(), "enter down potential exit ");

    Down({0, 0});
    // Pausing releases the finger without a click and forgets the touch, as its real release may
    // never arrive.
    Post({Type::Paused});
    EXPECT_EQ(diary.Take(), "enter down potential up exit ");
    EXPECT_EQ(Pointers::TouchCount(), 0);
}

TEST_F(Pointer, TwoFingersAndTheWheelPinch) {
    Build("\n  - {name: Pad, rect: fill, PointerDiary: {}}");
    auto& diary = Find<PointerDiary>("Pad");
    Down({-50, 0}, 0);
    Down({50, 0}, 1);
    // The distance grows from 100 to 130 here and to 170 with the next move, so the spread is 30 +
    // 40 = 70.
    Move({-80, 0}, 0);
    Move({90, 0}, 1);
    EXPECT_NEAR(diary.spread, 70, 0.01);
    Up({-80, 0}, 0);
    Up({90, 0}, 1);

    diary.spread = 0;
    diary.Take();
    // The wheel is passed on as one drag with two touches, so code that handles a pinch needs
    // nothing more; those touches are gone afterwards.
    Post({.type = Type::Wheel, .position = ToScreen({}), .wheel = -1});
    EXPECT_LT(diary.spread, 0);
    EXPECT_EQ(diary.Take(), "drag ");
    EXPECT_EQ(Pointers::TouchCount(), 0);
}

TEST_F(Pointer, HitsWhatIsDrawnOnTopAndTakesHits) {
    // Lifted comes first but its canvas sorts above Back. Plain draws over Back without taking
    // hits. Small is 20 wide plus 30 of padding on each side, so it reaches to -240. Turned stands
    // upright, covering x from -10 to 10 and y from -400 to -200. Shrunk has no area at all, and
    // Wide is clipped to the 100 of Window.
    Build(R"(
  - {name: Lifted, rect: {at: [200, 0]}, Canvas: {sortingOrder: 1}, Button: {}}
  - {name: Back, rect: fill, Image: {hit: true}}
  - {name: Plain, rect: {}, Image: {}, Text: {text: a}}
  - {name: Small, rect: {at: [-200, 0], size: [20, 20]}, Image: {hitPadding: 30}, Button: {}}
  - {name: Turned, rect: {at: [0, -300], size: [200, 20]}, rotation: [0, 0, 90], Button: {}}
  - {name: Shrunk, rect: fill, scale: 0, Button: {}}
  - name: Window
    rect: {at: [0, 300]}
    RectClip: {}
    FadeGroup: {}
    children: [{name: Wide, rect: {size: [600, 100]}, Button: {}}])");
    // The canvas becomes 720 by 1600 on this screen, so the point at y 790 lies inside it; with a
    // height of 1280 it would not.
    Screen::Set(540, 1200);
    Step();

    const std::pair<Vec2, const char*> cases[] = {{{0, 0}, "Back"},      {{200, 0}, "Lifted"}, {{-235, 0}, "Small"},
                                                  {{0, -390}, "Turned"}, {{90, -300}, "Back"}, {{40, 300}, "Wide"},
                                                  {{60, 300}, "Back"},   {{350, 790}, "Back"}};
    for (const auto& [point, name] : cases) EXPECT_EQ(HitAt(point), name) << point.x << ", " << point.y;

    // Small's button stays enabled, but without its image it no longer takes hits.
    Find<Image>("Small").SetEnabled(false);
    Find<FadeGroup>("Window").SetTakesHits(false);
    EXPECT_EQ(HitAt({-200, 0}), "Back");
    EXPECT_EQ(HitAt({0, 300}), "Back");
}

TEST_F(Pointer, TheLaterCameraAndTheOverlayComeFirst) {
    // The entries with less indent stand beside the stage's canvas, not in it. A canvas without a
    // camera comes before all others, then the camera of greater depth; the sorting order of 99
    // does not lift Low above either. Eye is moved, turned and in perspective, so hits on High
    // must go through its own view.
    Build(R"(
  - {name: Low, rect: fill, Canvas: {sortingOrder: 99}, Button: {}}
- {name: Eye, position: [5, 0, 0], rotation: [0, 40, 0], Camera: {depth: 1, orthographic: false, clear: Depth}}
- {name: Top, Canvas: {camera: Eye}, CanvasScaler: {}, children: [{name: High, rect: {size: [300, 300]}, Button: {}}]}
- {name: Overlay, Canvas: {}, CanvasScaler: {}, children: [{name: Over, rect: {}, Button: {}}]})");
    EXPECT_EQ(HitAt({45, 0}), "Over");
    EXPECT_EQ(HitAt({145, 145}), "High");
    EXPECT_EQ(HitAt({155, 0}), "Low");
}

TEST_F(Pointer, AHandlerMayDestroyOrHideItsOwnObject) {
    Build(R"(
  - {name: Hidden, rect: {}, Button: {onClick: {target: ., call: SetActive, arg: false}}}
  - {name: Doomed, rect: {}, Button: {}, PointerDiary: {}})");
    // The Ref turns false once the node is gone, which a plain pointer could not show.
    const Ref<Node> doomed = &Find("Doomed");
    Find<Button>("Doomed").onClick.Add(nullptr, [&] { doomed->Destroy(); });
    // Doomed is written later and lies on top, so it takes this tap; the next one reaches Hidden,
    // whose bound call hides its own node.
    Tap({0, 0});
    EXPECT_FALSE(doomed);
    Tap({0, 0});
    EXPECT_FALSE(Find("Hidden").IsActive());

    Find("Hidden").SetActive(true);
    Down({0, 0});
    // The pressed node goes while the finger is down. The move and release that follow must cope
    // with that; getting through them is the whole check.
    Find("Canvas").Destroy();
    Move({50, 0});
    Up({50, 0});
}

TEST_F(Pointer, TheProbeListsWhatCanBeReachedInReadingOrder) {
    // B is 4 units higher than A yet comes after it, as nearly equal heights count as one row read
    // from the left. HalfCover leaves only a strip of C, 10 wide at its left edge, so the probe
    // has to find a point there rather than use the middle.
    Build(R"(
  - name: Page
    rect: fill
    children:
    - {name: Diary, PointerDiary: {}}
    - {name: C, rect: {at: [0, -200]}, Button: {onClick: {target: Diary, call: Choose, arg: 3}}}
    - {name: B, rect: {at: [100, 4]}, Button: {onClick: {target: Diary, call: Choose, arg: 2}}}
    - {name: A, rect: {at: [-100, 0]}, Button: {onClick: {target: Diary, call: Choose, arg: 1}}}
    - {name: Off, rect: {at: [0, 200]}, Button: {interactable: false, onClick: {target: Diary, call: Choose, arg: 4}}}
    - {name: Away, rect: {at: [900, 0]}, Button: {}, Text: {text: Away}}
    - {name: Covered, rect: {at: [0, 400]}, Button: {}}
    - {name: Cover, rect: {at: [0, 400]}, Image: {hit: true}}
    - {name: HalfCover, rect: {at: [10, -200]}, Image: {hit: true}}
    - {name: Long, rect: {size: [60, 30]}, Text: {text: "Far too long \U0010FFFD"}}
    - {name: Faded, rect: {}, FadeGroup: {alpha: 0}, Text: {text: Faded}})");

    std::vector<std::string> handlers;
    for (const auto& target : WidgetProbe::Targets()) {
        handlers.insert(handlers.end(), target.handlers.begin(), target.handlers.end());
        // Tapping each listed point proves that it really reaches its button. Subtracting half of
        // 720 by 1280 turns a point counted from the corner into one counted from the middle.
        Tap(target.point - Vec2(360, 640));
    }
    // Off lies here and is not interactable, so no 4 may appear among the choices.
    Tap({0, 200});
    EXPECT_THAT(handlers, ElementsAre("PointerDiary.Choose(1)", "PointerDiary.Choose(2)", "PointerDiary.Choose(3)"));
    EXPECT_THAT(Find<PointerDiary>("Diary").choices, ElementsAre(1, 2, 3));
    EXPECT_EQ(WidgetProbe::Targets().size(), 3u);
    EXPECT_FALSE(WidgetProbe::PointOn(Find("Covered")));

    const auto texts = WidgetProbe::Texts();
    // Only Long remains: Away is outside the canvas and Faded has an alpha of 0.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].clipped);
    EXPECT_EQ(texts[0].missingGlyphs, 1);
}

}  // namespace Engine
