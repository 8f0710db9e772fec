/*
 * Drives toggles, sliders, text fields and scroll views with posted input and checks what they
 * report and how their parts move. Each test builds a scene from text, finds nodes by name, then
 * taps, drags or types at points counted from the middle of the canvas with y upwards. Down and
 * Pull leave the finger on the screen until Up, and Step lets frames pass for scrolling to run on
 * or spring back.
 */
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/TextField.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/input/Pointers.h"
#include "tests/engine/widgets/WidgetStage.h"

namespace Engine {
namespace {

using Platform::EditKey;
using testing::ElementsAre;
using Type = Platform::InputEvent::Type;

// Adds keyboard input and two ready-made scenes to the stage. Typed text, unfinished compositions
// and editing keys are separate kinds of event, as a field treats each differently.
class Controls : public WidgetStage {
protected:
    void Write(std::string text) { Post({.type = Type::Text, .text = std::move(text)}); }
    void Compose(std::string text) { Post({.type = Type::Composition, .text = std::move(text)}); }
    void Press(EditKey key) { Post({.type = Type::Key, .key = key}); }

    TextField& BuildField() {
        Build(R"(
  - name: Field
    rect: {size: [400, 80]}
    TextField: {label: Typed, placeholder: Hint, limit: 5}
    children: [{name: Hint, rect: fill, Text: {text: Name}}, {name: Typed, rect: fill, Text: {align: left}}])");
        return Find<TextField>("Field");
    }

    /// A view of 400 over content of `length`, with a button at its top.
    ScrollView& BuildList(const std::string& movement, int length = 2000) {
        // Doubled braces are fmt's escape for single ones; only the movement and the length are
        // filled in. The view spans y from -200 to 200 and Item fills its top 300, so presses at y
        // 150, 0 and -50 all land on the button.
        Build(fmt::format(R"(
  - name: List
    rect: {{size: [400, 400]}}
    ScrollView: {{content: Content, movement: {}, verticalBar: Bar}}
    children:
    - name: Content
      rect: {{anchor: fill-top, size: [0, {}]}}
      children: [{{name: Item, rect: {{anchor: fill-top, size: [0, 300]}}, Button: {{}}}}]
  - name: Bar
    rect: {{at: [300, 0], size: [40, 400]}}
    Scrollbar: {{handle: Grip, direction: Up}}
    children: [{{name: Grip, rect: fill}}])",
                          movement, length));
        return Find<ScrollView>("List");
    }
    // Zero at the top and growing as the content moves up. With 2000 units in a view of 400 the
    // travel is 1600, so a vertical position p, where 1 is the top, stands for (1 - p) * 1600.
    float Scrolled() const { return Find<WidgetRect>("Content").AnchoredPosition().y; }
};

TEST_F(Controls, AGroupKeepsExactlyOneToggleOn) {
    Build(R"(
  - name: Tabs
    rect: fill
    ToggleGroup: {}
    children:
    - {name: A, rect: {at: [-100, 0]}, Toggle: {isOn: true, whenOn: Lit}, children: [{name: Lit, active: false}]}
    - {name: B, rect: {at: [100, 0]}, Toggle: {}}
  - {name: Lone, rect: {at: [0, 300]}, Toggle: {isOn: true}})");
    std::vector<std::string> changes;
    for (const std::string name : {"A", "B", "Lone"}) {
        Find<Toggle>(name).onChanged.Add(nullptr, [&, name](bool on) { changes.push_back(name + (on ? "+" : "-")); });
    }
    // Lit is written as inactive, so the toggle itself must have shown it for being on.
    EXPECT_TRUE(Find("Lit").IsActive());
    Tap({100, 0});
    Tap({100, 0});
    Tap({0, 300});
    // The old toggle reports before the new one. Tapping B again reports it once more but leaves
    // it on, while Lone has no group and may go off.
    EXPECT_THAT(changes, ElementsAre("A-", "B+", "B+", "Lone-"));
    EXPECT_FALSE(Find("Lit").IsActive());
    EXPECT_TRUE(Find<Toggle>("B").IsOn());
}

TEST_F(Controls, AGroupHoldsOnAPageThatWasNeverShown) {
    Build(R"(
  - name: Tabs
    active: false
    ToggleGroup: {}
    children: [{name: A, Toggle: {isOn: true}}, {name: B, Toggle: {}}])");
    // B is switched on while the page is still inactive; showing the page must not bring back A,
    // which the scene marks as on.
    Find<Toggle>("B").SetOn(true);
    Find("Tabs").SetActive(true);
    EXPECT_EQ(Find<ToggleGroup>("Tabs").Selected(), &Find<Toggle>("B"));
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsRange) {
    Build(R"(
  - name: Slider
    rect: {size: [400, 80]}
    Slider: {handle: Knob, fill: Fill, value: 2, min: 1, max: 3}
    children: [{name: Fill, rect: fill}, {name: Knob, rect: {size: [60, 60]}}])");
    auto& slider = Find<Slider>("Slider");
    int changes = 0;
    slider.onChanged.Add(nullptr, [&](float) { ++changes; });

    // The knob is 60 wide and centred at 0, so 20 lies on it. The grip keeps that distance: moving
    // 4 of 400 units over a range of 2 adds 0.02.
    Down({20, 0});
    EXPECT_EQ(changes, 0) << "taking hold of the handle does not move it";
    Move({24, 0});
    EXPECT_NEAR(slider.GetValue(), 2.02, 1e-3);
    Up({900, 0});
    EXPECT_EQ(slider.GetValue(), 3);
    // 7 is clamped to 3, the value already held, so only the move and the release have counted as
    // changes.
    slider.SetValue(7);
    EXPECT_EQ(changes, 2);

    // This lands off the knob, which is at the right end, so the value jumps to the finger: a
    // quarter of the way along, giving a fill of 100 and a knob at -100.
    Tap({-100, 0});
    EXPECT_NEAR(Find<WidgetRect>("Fill").Size().x, 100, 0.1);
    EXPECT_NEAR(Find("Knob").LocalPosition().x, -100, 0.1);
}

TEST_F(Controls, AFieldEditsAtItsCaretWithinItsLimit) {
    TextField& field = BuildField();
    // Nothing has the focus yet, so this text must be lost.
    Write("deaf");
    Tap({0, 0});
    Write("яc\n");
    Press(EditKey::Left);
    // The limit of 5 counts marks as well as letters: with two letters present, the Thai letter
    // and its two marks use up the rest and "xyz" is cut off.
    Write("ที่xyz");
    EXPECT_EQ(field.GetText(), "яที่c");
    // Backspace takes the Thai letter together with its marks. After Home the second one has
    // nothing to remove, and Delete then takes the first letter, leaving "c".
    Press(EditKey::Backspace);
    Press(EditKey::Home);
    Press(EditKey::Backspace);
    Press(EditKey::Delete);
    EXPECT_EQ(Find<Text>("Typed").GetText(), "c");
    EXPECT_FALSE(Find<Text>("Hint").IsEnabled());

    // Tapping to the right of the text puts the caret at its end.
    Tap({150, 0});
    // The handler rewrites the field from inside its own report, which must neither go round
    // forever nor move the caret. When "c!a" is cut back to "ca" the caret stays between the two
    // letters, so "b" lands there.
    field.onChanged.Add(nullptr, [&](std::string text) {
        std::erase(text, '!');
        field.SetText(text);
    });
    Write("a!");
    Press(EditKey::Left);
    Write("!");
    Write("b");
    EXPECT_EQ(field.GetText(), "cba");
}

TEST_F(Controls, AFieldShowsCompositionAndEndsOnce) {
    TextField& field = BuildField();
    std::vector<std::string> ended;
    field.onEndEdit.Add(nullptr, [&](const std::string& text) { ended.push_back(text); });

    field.Focus();
    Compose("하");
    EXPECT_EQ(Find<Text>("Typed").GetText(), "하");
    EXPECT_EQ(field.GetText(), "");
    Write("한");
    Compose("글");
    // A tap outside the field ends the edit and keeps the unfinished composition as text.
    Tap({0, 400});

    field.Focus();
    Post({Type::Back});
    // The field uses up the first Back to end its edit; only the second reaches the rest of the
    // program.
    EXPECT_FALSE(Pointers::BackPressed());
    Post({Type::Back});
    EXPECT_TRUE(Pointers::BackPressed());

    field.Focus();
    Press(EditKey::Enter);
    field.Focus();
    Find("Field").SetActive(false);
    // Four ways of ending, by a tap elsewhere, Back, Enter and hiding the field, give one report
    // each.
    EXPECT_THAT(ended, ElementsAre("한글", "한글", "한글", "한글"));
    EXPECT_EQ(TextField::Focused(), nullptr);
}

TEST_F(Controls, AFlickScrollsOnAndClicksNothing) {
    ScrollView& list = BuildList("Elastic");
    int clicks = 0, reports = 0;
    Find<Button>("Item").onClick.Add(nullptr, [&] { ++clicks; });
    list.onScrolled.Add(nullptr, [&](Vec2) { ++reports; });
    EXPECT_EQ(list.Position().y, 1);

    Tap({0, 0});
    Pull({0, -50}, {0, 100});
    const float released = Scrolled();
    // The finger travels 150 but the content 135, as the first 15 go into starting the drag.
    EXPECT_NEAR(released, 135, 0.1);
    Up({0, 100});
    Step(300);
    EXPECT_GT(Scrolled(), released + 200);
    // The one click is from the tap; the pull began on the same button and must not add another.
    EXPECT_EQ(clicks, 1);

    // The flick has died down by now, and content at rest must not go on reporting.
    reports = 0;
    Step(5);
    EXPECT_EQ(reports, 0);
    list.SetVerticalPosition(0.25f);
    Step();
    EXPECT_NEAR(Scrolled(), 1200, 0.01);
    EXPECT_EQ(reports, 1);
}

TEST_F(Controls, ElasticContentStretchesAndSpringsBack) {
    BuildList("Elastic", 300);
    // The content is shorter than its view, so all of this pull is overstretch: it gives way, but
    // by less than the 300 the finger moves.
    Pull({0, 150}, {0, -150});
    EXPECT_LT(Scrolled(), -50);
    EXPECT_GT(Scrolled(), -200);
    Up({0, -150});
    Step(90);
    EXPECT_NEAR(Scrolled(), 0, 0.02);
}

TEST_F(Controls, ClampedContentStopsAtItsEndsAndFollowsItsBar) {
    ScrollView& list = BuildList("Clamped");
    Pull({0, 150}, {0, -150});
    EXPECT_NEAR(Scrolled(), 0, 0.01);
    Up({0, -150});
    list.SetVerticalPosition(-1);
    Step();
    EXPECT_NEAR(Scrolled(), 1600, 0.01);
    // The grip takes the visible share of the bar: 400 of 2000 on a length of 400 is 80.
    EXPECT_NEAR(Find<WidgetRect>("Grip").Size().y, 80, 0.01);

    // At the far end the grip's middle is at -200 + 40 = -160. It has 400 - 80 = 320 to travel, so
    // 160 is half the way and half of 1600 is 800.
    Pull({300, -160}, {300, 0});
    EXPECT_NEAR(Scrolled(), 800, 0.5);
}

TEST_F(Controls, UnrestrictedContentStaysBeyondItsEnds) {
    ScrollView& list = BuildList("Unrestricted");
    list.SetVerticalPosition(2);
    Step(30);
    EXPECT_NEAR(list.Position().y, 2, 1e-4);
}

}  // namespace
}  // namespace Engine
