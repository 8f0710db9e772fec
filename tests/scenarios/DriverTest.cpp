/*
 * Checks the command language that plays the game from scripts: how a target is found, which lines
 * are refused, what a command answers and how the stand-alone program exits. A small scene written
 * as text is compiled and instantiated before each test, and its buttons, text field and drags
 * report to a Witness on the root node. The tests send lines through Play or Try and then read the
 * Witness, a dump of the state or a decoded picture. An error thrown by the game comes back as the
 * answer to a command, so a test can go on after it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/reflect/Describe.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/SceneCompiler.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/text/Font.h"
#include "engine/widgets/input/Pointers.h"
#include "platform/Files.h"
#include "tests/scenarios/Scenario.h"
#include "tests/support/ChildProcess.h"

namespace Drive {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// Remembers what was done to the scene below.
class Witness : public Component, public DragHandler {
public:
    void OnPick(int number) { picks.push_back(number); }
    void OnTyped(const std::string& text) { typed = text; }
    void OnBreak() { throw std::runtime_error("broken on purpose"); }
    void OnDrag(const PointerEvent&) override {
        // A distance needs two pointers, so the list of touches is read and not the event. With
        // one finger down nothing is stored, and spread keeps its last value.
        const auto& touches = Pointers::Touches();
        if (touches.size() == 2) spread = glm::distance(touches[0].position, touches[1].position);
    }

    std::vector<int> picks;
    std::string typed;
    float spread = 0;

    REFLECTED(Witness)
};

DESCRIBE(Witness, Component) {
    // The scene text calls these handlers by name. The recorded fields need no entry, as the tests
    // read them directly.
    MEMBERS(OnPick, OnTyped, OnBreak);
}

// Positions count from the middle of the screen with y upwards, while scripts tap in window pixels
// with y downwards. The middle is at 360,640, so Second at [100, 500] is tapped at 360 + 100 = 460
// and 640 - 500 = 140. Second is written before First but lies to its right, which keeps text
// order and reading order apart.
constexpr const char* Playground = R"(
- name: Screen
  Canvas: {}
  CanvasScaler: {}
  Witness: {}
  children:
  - {name: Second, rect: {at: [100, 500], size: [100, 100]}, Image: {color: rose}, Button: {onClick: {call: OnPick, arg: 2}}}
  - {name: First, rect: {at: [-100, 500], size: [100, 100]}, Button: {onClick: {call: OnPick, arg: 1}}}
  - {name: Off, rect: {at: [0, 380], size: [100, 100]}, Button: {interactable: false, onClick: {call: OnPick, arg: 3}}}
  - {name: Covered, rect: {at: [0, 260], size: [100, 100]}, Button: {onClick: {call: OnPick, arg: 4}}}
  - {name: Cover, rect: {at: [0, 260], size: [200, 120]}, Image: {hit: true}}
  - {name: Broken, rect: {at: [200, 260], size: [100, 100]}, Button: {onClick: OnBreak}}
  - name: Field
    rect: {at: [0, 120], size: [400, 80]}
    TextField: {label: Typed, onChanged: OnTyped}
    children: [{name: Typed, rect: fill, Text: {}}]
  - name: List
    rect: {at: [0, -300], size: [400, 400]}
    RectClip: {}
    ScrollView: {content: Content, movement: Clamped}
    children:
    - name: Content
      rect: {anchor: fill-top, size: [0, 700]}
      children: [{name: Last, rect: {anchor: fill-bottom, size: [0, 80]}, Text: {text: The end}}]
)";

class DriverTest : public Scenario {
protected:
    DriverTest() {
        _options.game.firstScene = "";
        Device();
        // Built in the constructor, so each test gets fresh nodes and a Witness with nothing
        // recorded.
        Template(SceneCompiler().CompileText(Playground)).Instantiate();
    }

    Witness& Seen() { return *World::Find("/Screen")->Get<Witness>(); }
    // Try hands back the answer of a failed command too, so its error text can be compared.
    std::string ErrorOf(std::string_view command) { return Try(command)["error"].ToText(); }
};

TEST_F(DriverTest, TapsOnlyWhatAFingerCouldHit) {
    Play(R"(
        # By argument, by reading order, by path and by point.
        tap Witness.OnPick(2)
        tap Witness.OnPick
        tap Witness.OnPick#2
        hold /Screen/First 0.5
        tap 460,140
        tap 360,380
        expect not target Witness.OnPick(3)
        expect not target /Screen/Covered)");
    // The hold adds the second 1 and the tap at 460,140 the last 2. The tap at 360,380 adds
    // nothing, since Cover lies over Covered and takes the hit.
    EXPECT_THAT(Seen().picks, ElementsAre(2, 1, 2, 1, 2));
    // A tap waits for its target to become reachable, so a covered button ends in a timeout.
    EXPECT_THAT(ErrorOf("tap Witness.OnPick(4)"), HasSubstr("waited 60 s"));
    // Targets are listed from top to bottom, then from left to right. Off is missing because it is
    // not interactable, Covered because something lies over it.
    EXPECT_THAT(Dump()["targets"].ToJson(),
                HasSubstr(R"json(["Witness.OnPick(1)","Witness.OnPick(2)","Witness.OnBreak")json"));
}

TEST_F(DriverTest, DragsPinchesAndTypes) {
    // The content is 700 high in a view of 400, so its end appears after scrolling by 300. From
    // the middle of List to that of Field the finger travels 300 + 120 = 420, enough to reach the
    // clamped end.
    Play(R"(
        until target /Screen/List
        expect not text The end
        drag /Screen/List /Screen/Field 0.3
        until text The end
        pinch /Screen/Cover 2
        tap /Screen/Field
        type two words)");
    // Cover handles no drags itself, so those of the pinch reach the Witness on its parent.
    EXPECT_NEAR(Seen().spread, 128, 0.5);
    EXPECT_EQ(Seen().typed, "two words");
}

TEST_F(DriverTest, AnErrorOfTheGameFailsOnlyTheRunningCommand) {
    EXPECT_THAT(ErrorOf("tap Witness.OnBreak"), HasSubstr("broken on purpose"));
    Play("tap Witness.OnPick");
    EXPECT_THAT(ErrorOf("monkey 300"), HasSubstr("broken on purpose"));

    // With the root inactive nothing is left to hit, and the monkey reports that as an error of
    // its own.
    World::Find("/Screen")->SetActive(false);
    EXPECT_THAT(ErrorOf("monkey 1"), HasSubstr("anything to touch"));
}

TEST_F(DriverTest, RefusesMalformedCommands) {
    // Numbers after # count from 1, so #0 is refused. A nan compares false with any number, so a
    // mere check for less than zero would let it through.
    for (const char* line :
         {"dance", "tap", "tap nothing", "tap Witness.OnPick#0", "hold 1,1", "wait -1", "wait nan", "wait 1 2", "until",
          "expect not", "until weather fine", "service ad maybe", "service x y"})
        EXPECT_FALSE(Try(line)["ok"].AsBool()) << line;
    // A malformed line is refused before the game takes a single step.
    EXPECT_EQ(Time::Frame(), 0);
}

TEST_F(DriverTest, ATextThatOverflowsOrCutsAWordIsClipped) {
    // Lines may break at a space or a hyphen, between Japanese characters and between Thai words,
    // but not inside a German, Russian or Korean word. So the Korean text fits a width of 110 with
    // its space and is clipped without it.
    struct Case {
        const char* language;
        const char* text;
        int width;
        bool clipped;
    };
    for (const Case& shown : {
             Case{"de", "Zwei Worte", 160, false},
             {"de", "Einstellungen", 120, true},
             {"ru", "Настройки языка", 150, true},
             {"de", "Foto-Studio", 110, false},
             {"de", "Ein Satz, der über den Rand hinaus drei Zeilen füllt", 140, true},
             {"ko", "옷장 정리하기", 110, false},
             {"ko", "옷장정리하기", 110, true},
             {"ja", "ドレスルームで着替える", 140, false},
             {"th", "แต่งตัวในห้องแต่งตัว", 140, false},
         }) {
        Font::SetLanguage(shown.language);
        // Doubled braces come out of the format as single ones.
        Node& label = Template(SceneCompiler().CompileText(fmt::format(
                                   "- {{name: Label, rect: {{size: [{}, 120]}}, Text: {{text: \"{}\", size: 30}}}}",
                                   shown.width, shown.text)))
                          .Instantiate(World::Find("/Screen"));
        // Kept in a local because found points into it.
        const Value texts = Dump()["texts"];
        const Value* found = nullptr;
        for (const Value& text : texts.Items())
            if (text["text"].AsText() == shown.text) found = &text;
        ASSERT_TRUE(found) << shown.text;
        EXPECT_EQ((*found)["clipped"].AsBool(), shown.clipped) << shown.text;
        label.Destroy();
        Play("wait 0.1");
    }
    // The language is set on Font and not on the scenario, so it is put back for the tests that
    // follow.
    Font::SetLanguage("en");
}

TEST_F(DriverTest, AShotShowsTheScreen) {
    Play("until target /Screen/First\nshot " + (_folder / "shot.png").string());
    const auto shot = Bitmap::Decode(Testing::ReadFile(_folder / "shot.png"));
    ASSERT_TRUE(shot);
    // The middle of Second, whose image is rose.
    EXPECT_EQ(shot->At(460, 140), (Pixel{0xE8, 0x40, 0x7A, 255}));
}

// Run from anywhere, its pictures go among the build's shots, never into the working folder.
TEST_F(DriverTest, TheProgramStopsAFileAtItsFirstFailureButNotStandardInput) {
    const auto script = _folder / "walk.drive";
    Testing::WriteFile(script, "# a comment\n\nshot walk-start.png\nexpect event never\nwait 0.1\n");
    const auto shot = Driver::ShotsFolder() / "walk-start.png", failure = Driver::ShotsFolder() / "walk-failure.png";
    // The shots folder outlives the test, so pictures from an earlier run would falsify the checks
    // below.
    std::filesystem::remove(shot);
    std::filesystem::remove(failure);
    // The script is standard input in each run, but it is read from there only when the argument
    // is a dash. The child works in the temporary folder, which the last loop searches for stray
    // pictures.
    const auto run = [&](const std::string& argument) {
        const Testing::ChildOptions options{.folder = _folder.Path(), .input = script, .output = _folder / "out"};
        return Testing::ChildProcess({Platform::Files::ProgramFolder() / "corvane-drive", "--scene", "", argument},
                                     options)
            .Wait();
    };
    const std::string ok = "{\"ok\":true}\n", failed = "{\"ok\":false,\"error\":\"expected event never\"}\n";

    // From standard input the line after the failure still runs. Five lines give three answers, as
    // the comment and the blank line get none.
    EXPECT_EQ(run("-"), 0);
    EXPECT_EQ(Testing::ReadFile(_folder / "out"), ok + failed + ok);
    EXPECT_TRUE(Bitmap::Decode(Testing::ReadFile(shot)));
    EXPECT_FALSE(std::filesystem::exists(failure));
    // From a file the failure ends the run, so the last wait has no answer, and a picture of the
    // failure is saved.
    EXPECT_EQ(run(script), 1);
    EXPECT_EQ(Testing::ReadFile(_folder / "out"), ok + failed);
    EXPECT_TRUE(Bitmap::Decode(Testing::ReadFile(failure)));
    // A script that does not exist has its own exit code, apart from that of a failed command.
    EXPECT_EQ(run("missing.drive"), 2);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_folder.Path()))
        EXPECT_NE(entry.path().extension(), ".png") << entry.path();
}

TEST_F(DriverTest, AnotherRunTakesOverTheDataFolder) {
    _options.device.settings["app_version"] = "1.2.3";
    Play("wait 0.1");
    EXPECT_TRUE(PlayAnotherRun("wait 0.1\ndump").Find("targets"));
    // What fails in the other run is thrown here.
    EXPECT_THROW(PlayAnotherRun("expect event never"), Failure);
}

}  // namespace
}  // namespace Drive
