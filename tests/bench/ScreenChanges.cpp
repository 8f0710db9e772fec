// The worst frame of each change of screen, made for the first time in a run: from the finger's touch on, every
// frame is stepped, drawn and timed while the new screen comes in, as the window would show it.

#include <fmt/format.h>
#include <time.h>

#include <chrono>
#include <sstream>
#include <stdexcept>

#include "core/GameManager.h"
#include "core/scene/SceneControllManager.h"
#include "data/saves/OffLineDataManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Preparing.h"
#include "engine/scene/Scenes.h"
#include "tests/bench/Bench.h"
#include "tests/drive/Driver.h"
#include "tests/drive/Target.h"
#include "tests/scenarios/FirstStart.h"

namespace Bench {
namespace {

using Event = Platform::InputEvent;

/// Frames timed after a tap: a page's slide, a pop-up's tween and a list's first rows end well within it.
constexpr int FramesOfAChange = 60;

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The game after a first start, drawn on every frame from then on, and the worst change seen.
class Changes {
public:
    explicit Changes(const std::string& start = Drive::FirstStart::ToHub) { Play(start); }

    void Play(const std::string& script) {
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);)
            if (Drive::Driver::IsCommand(line) && !_driver.Run(line)["ok"].AsBool())
                throw std::runtime_error("could not " + line);
    }

    /// Draws a second of frames untimed, so that the screen is at rest as a player would find it.
    void Settle(int frames = 60) {
        for (int i = 0; i < frames; ++i) Frame();
    }

    /// Draws frames untimed until `holds`, as the Loading scene's own would be.
    void SettleUntil(const std::function<bool()>& holds) {
        for (int frame = 0; !holds(); ++frame) {
            if (frame > 60 * Drive::RunningGame::Patience) throw std::runtime_error("the change never came");
            Frame();
        }
    }

    /// Taps `target` and times the frames from the touch on, under the name `change`.
    void Measure(const std::string& change, const std::string& target) {
        Play("until target " + target);
        const std::optional<Engine::Vec2> point = Drive::Target(target).Locate();
        if (!point) throw std::runtime_error("cannot reach " + target);
        Platform::Input& input = _driver.Game().Device().input;
        input.Post({.type = Event::Type::PointerDown, .position = *point});
        Frame();
        input.Post({.type = Event::Type::PointerUp, .position = *point});
        MeasureFrames(change, FramesOfAChange);
    }

    /// Each target of a row in turn, `first` to `last`, named and found by putting the number into `name` and `target`,
    /// with a third of a second of rest after each.
    void MeasureEach(const std::string& name, const std::string& target, int first, int last) {
        for (int number = first; number <= last; ++number) {
            Measure(fmt::format(fmt::runtime(name), number), fmt::format(fmt::runtime(target), number));
            Settle(20);
        }
    }

    /// Times `count` frames under the name `change`.
    void MeasureFrames(const std::string& change, int count) {
        double worst = 0, worstThread = 0;
        int worstAt = 0;
        const size_t unprepared = Engine::Preparing::UnpreparedDraws();
        for (int frame = 1; frame <= count; ++frame) {
            if (const double took = Timed(); took > worst) worst = took, worstThread = _lastThread, worstAt = frame;
        }
        _details += fmt::format("{:<40}{:>8.2f} ms, frame {}, {:.2f} ms on this thread, {} states drawn unprepared\n",
                                change, worst, worstAt, worstThread, Engine::Preparing::UnpreparedDraws() - unprepared);
        if (worst > _worst) _worst = worst, _worstChange = change;
    }

    double Worst() const { return _worst; }
    const std::string& WorstChange() const { return _worstChange; }
    /// Each change's worst frame.
    const std::string& Details() const { return _details; }

private:
    void Frame() {
        _driver.Game().Step();
        Engine::Renderer::DrawFrame();
        FinishDrawing();
    }
    double Timed() {
        const double thread = ThreadMilliseconds();
        const double took = Milliseconds([&] { Frame(); });
        _lastThread = ThreadMilliseconds() - thread;
        return took;
    }

    Drive::Driver _driver;
    double _worst = 0, _lastThread = 0;
    std::string _worstChange, _details;
};

double Finish(const Changes& changes) {
    Note(changes.WorstChange(), changes.Details());
    return changes.Worst();
}

std::string Page(int page) {
    return fmt::format("BottomMenuContoller.OnClickSelectMenuButton({})", page);
}

/// Each page of the hub from Home, and Home again from each.
double HubPages() {
    Changes changes;
    changes.Settle();
    const char* names[] = {"the shop", "the dress room", "", "the show list", "the studio"};
    for (const int page : {0, 1, 3}) {
        changes.Measure(names[page], Page(page));
        changes.Settle();
        changes.Measure(fmt::format("Home from {}", names[page]), Page(2));
        changes.Settle();
    }
    changes.Measure(names[4], Page(4));
    changes.Settle();
    changes.Measure("Home from the studio", "PhotoStudioMenuScene.OnClickBackMain");
    changes.Settle();
    return Finish(changes);
}

double DressRoomCategories() {
    Changes changes;
    changes.Play("tap " + Page(1) + "\nuntil page DressRoom\n");
    changes.Settle();
    for (int category = 1; category <= 16; ++category) {
        changes.Measure(fmt::format("category {}", category),
                        fmt::format("DressRoomCategoryScrollItemUI.OnClickIcon#{}", category));
        changes.Play("tap DressRoomUI.OnClickBack\n");
        changes.Settle(20);
    }
    return Finish(changes);
}

/// In the studio, after `opening`: each target of a row in turn, as a player tries them.
double StudioInTurn(const std::string& opening, const std::string& name, const std::string& target, int first,
                    int last) {
    Changes changes;
    changes.Play("tap " + Page(4) + "\nuntil page Deco\n" + opening);
    changes.Settle();
    changes.MeasureEach(name, target, first, last);
    return Finish(changes);
}

double StudioTabs() {
    return StudioInTurn("", "tab {}", "PhotoStudioMenuScrollItem.OnClickSelect({})", 0, 4);
}

/// The pop-ups of Home, and the language list of the options.
double HomePopUps() {
    Changes changes;
    changes.Settle();
    changes.Measure("my looks", "MainMenuScene.OnClickOpenAvatarSelectMenu");
    changes.Play("tap CharacterSoltScrollController.OnClickSlotClose\nwait 0.5\n");
    changes.Settle(20);
    changes.Measure("the ranking", "MainMenuScene.OnClickRanking");
    changes.Play("tap RankingPop.OnClickClose\nuntil not popup RankingPop\n");
    changes.Settle(20);
    changes.Measure("the grade list", "MainMenuScene.OnClickeOpenGrade");
    changes.Play("back\nuntil not popup GradePop\n");
    changes.Settle(20);
    changes.Measure("the options", "MainMenuScene.OnClickOpenSetting");
    changes.Settle(20);
    changes.Measure("the language list", "OptionPop.OnClickLanguagePop");
    return Finish(changes);
}

/// Each background of the studio's picker put on the stage, one after another.
double PickedBackgrounds() {
    return StudioInTurn("tap PhotoStudioMenuScrollItem.OnClickSelect(1)\n", "background {}",
                        "PhotoStudioBgScrollItemUI.OnClickSelectItem#{}", 1, 6);
}

bool IsSceneActive(Lumo::SceneType scene) {
    return Engine::World::Use<Engine::Scenes>().ActiveName() == Lumo::GameManager::SceneCtr->GetSceneName(scene);
}

/// From the first frame of the show's own scene.
double ShowStart() {
    Changes changes;
    Lumo::OffLineDataManager::Instance().UserInfo().SetShowRunwayGuide(true);
    changes.Settle();
    changes.Play("tap MainMenuScene.OnClickPlayGame\n");
    changes.SettleUntil([] { return IsSceneActive(Lumo::SceneType::Contents); });
    changes.MeasureFrames("the show's first two seconds", 120);
    return Finish(changes);
}

/// The hub's first two seconds, as it comes in from the title on a first start and back from the end of a show.
double EnteringTheHub() {
    Changes changes(Drive::FirstStart::AnswerQuestions + "tap AssetBundlePop.OnClickConfirm\nuntil scene Title\n");
    changes.Settle();
    changes.Play("tap TitleScene.OnClickStart\n");
    changes.SettleUntil([] { return IsSceneActive(Lumo::SceneType::Main); });
    changes.MeasureFrames("the hub from the title", 120);
    changes.Play("until page Main\n");
    Lumo::OffLineDataManager::Instance().UserInfo().SetShowRunwayGuide(true);
    changes.Settle();
    changes.Play(
        "tap MainMenuScene.OnClickPlayGame\nuntil scene Contents\nuntil popup RunwayResultPop\n"
        "tap RunwayResultPop.OnClickClosePop\n");
    changes.SettleUntil([] { return IsSceneActive(Lumo::SceneType::Main); });
    changes.MeasureFrames("the hub back from a show", 120);
    return Finish(changes);
}

/// From the start of the game to the last drawing state prepared, with every frame drawn as the window would.
double PreparingAtTheStart() {
    const auto start = std::chrono::steady_clock::now();
    Drive::Driver driver;
    // It begins behind the second frame.
    for (int frame = 0; frame < 2 || !Engine::Preparing::IsDone(); ++frame) {
        if (frame > 60 * Drive::RunningGame::Patience) throw std::runtime_error("the preparing never ended");
        driver.Game().Step();
        Engine::Renderer::DrawFrame();
        FinishDrawing();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Note(fmt::format("{} states, {:.0f} ms of the main thread, at most {:.1f} ms in a frame",
                     Engine::Preparing::Known(), Engine::Preparing::TakingInMilliseconds(),
                     Engine::Preparing::MostInAFrame()));
    return seconds;
}

// Each is measured as it is, on a shader cache of its own that starts empty, and on eight cores.
const bool added =
    AddInEachCondition(
        {.name = "preparing the drawing states at the start", .measure = PreparingAtTheStart, .unit = "s"}) &&
    AddInEachCondition({"worst first frame of a change of hub page", HubPages, 3, ReferenceFrame}) &&
    AddInEachCondition({"worst first frame of a dress-room category", DressRoomCategories, 3, ReferenceFrame}) &&
    AddInEachCondition({"worst first frame of a studio tab", StudioTabs, 3, ReferenceFrame}) &&
    AddInEachCondition({"worst first frame of a pop-up of Home", HomePopUps, 3, ReferenceFrame}) &&
    AddInEachCondition({"worst of the first frames of a show", ShowStart, 3, ReferenceFrame}) &&
    AddInEachCondition({"worst first frame of a picked background", PickedBackgrounds, 3, ReferenceFrame}) &&
    AddInEachCondition({"worst first frame of entering the hub", EnteringTheHub, 3, ReferenceFrame});

}  // namespace
}  // namespace Bench
