// The start of the game, with a new and a full profile; loading its two big scenes; and the most memory that a tour
// of every screen takes, beside that of a bare GL window.

#include <GLES3/gl3.h>
#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/Game.h"
#include "core/GameManager.h"
#include "core/scene/SceneControllManager.h"
#include "data/saves/OffLineDataManager.h"
#include "engine/render/Renderer.h"
#include "platform/Files.h"
#include "tests/bench/Bench.h"
#include "tests/drive/Driver.h"
#include "tests/scenarios/FirstStart.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestDevice.h"

namespace Bench {

// Times a launch as a child run of this same executable, from its spawn to its exit, and fills the
// large profile in another child beforehand. LaunchAndDraw draws one frame, waits for GL to
// complete it and leaves through _Exit, which runs no destructors, so that the shutdown stays out
// of the time. The scene loads and the tour drive a game inside the measuring process with scripts
// of taps, where a failed command throws. The rows are registered during static initialization,
// through `added`.
[[noreturn]] int LaunchAndDraw(const std::filesystem::path& dataFolder) {
    Testing::TestDevice device({.dataDir = dataFolder});
    Lumo::Game game(device);
    device.Tick();
    game.Frame();
    glFinish();
    std::_Exit(EXIT_SUCCESS);
}

namespace {

using namespace Lumo;

// Serves both as the row's name and as the baseline of the full-profile row, so the two must stay
// the same string.
constexpr const char* LaunchRow = "launch to the first frame";
constexpr const char* BareMemoryRow = "peak memory of a bare GL window";

// Lines that are not commands are skipped. The first command that fails throws, so that no later
// tap lands on the wrong screen.
void Play(Drive::Driver& driver, const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        if (Drive::Driver::IsCommand(line) && !driver.Run(line)["ok"].AsBool())
            throw std::runtime_error("could not " + line);
}

double MedianLaunch(const std::filesystem::path& dataFolder) {
    const Testing::TemporaryFolder scratch;
    return MedianMilliseconds(10, [&] {
        // The link leads to the running binary, so the child is the same build as the bench.
        const std::string self = std::filesystem::read_symlink("/proc/self/exe");
        const Testing::ChildOptions options{.environment = StartEnvironment(scratch.Path())};
        // The time includes the creation and the end of the process. A failed start throws, as it
        // would otherwise count as a very quick launch.
        if (Testing::ChildProcess({self, "--launch", dataFolder}, options).Wait() != 0)
            throw std::runtime_error("the game did not start");
    });
}

double NewProfile() {
    const Testing::TemporaryFolder folder;
    return MedianLaunch(folder.Path());
}

/// Thirty characters of each gender, ten studio setups and five picked backgrounds, all made by taps.
void FillProfile(const std::filesystem::path& dataFolder, const std::filesystem::path& picture) {
    Drive::Options options;
    options.device.dataDir = dataFolder;
    Drive::Driver driver(options);
    Play(driver, Drive::FirstStart::ToHub);
    // Used once for each gender. It goes to the dress room by itself and closes the slot list at
    // its end, before the caller turns to another page.
    const auto saveCharacters = [&] {
        Play(driver,
             "tap BottomMenuContoller.OnClickSelectMenuButton(1)\nuntil page DressRoom\n"
             "tap DressRoomUI.OnClickSave\nwait 0.5\n");
        // Counting from 2 makes 29 taps. The check for 60 below holds if each gender reaches 30
        // with one character from outside this loop.
        for (int slot = 2; slot <= 30; ++slot) {
            Play(driver, "tap CharacterItemUI.OnClickCharacterPlusBtn\nwait 0.6\n");
            // The pop-up may or may not come after a save, so it is asked for with Run, where its
            // absence is no failure, and closed before the next tap.
            if (driver.Run("expect popup ReviewPop")["ok"].AsBool()) Play(driver, "back\nwait 0.5\n");
        }
        Play(driver, "tap CharacterSoltScrollController.OnClickSlotClose\nwait 0.3\n");
    };
    saveCharacters();
    Play(driver,
         "tap BottomMenuContoller.OnClickSelectMenuButton(2)\nuntil page Main\n"
         "tap MainMenuScene.OnClickChangeGender\ntap MessageBox.ClickConfirmBtn\nwait 0.5\n");
    saveCharacters();

    // The whole studio visit is gathered into one script, and nothing of it happens until the Play
    // below.
    std::string studio =
        "tap BottomMenuContoller.OnClickSelectMenuButton(4)\nuntil page Deco\n"
        "tap PhotoStudioMenuScene.OnClickSave\n";
    for (int setup = 0; setup < 10; ++setup)
        studio += "tap PhotoStudioDecorationSaveScrollItemUI.OnClickSave\nwait 0.6\n";
    // The picker is given its picture once, ahead of the five imports that follow.
    studio +=
        "tap PhotoStudioMenuScene.EnableButtomScrollMenu(true)\nwait 0.5\ntap "
        "PhotoStudioMenuScrollItem.OnClickSelect(1)\nservice picker " +
        picture.string() + "\n";
    for (int background = 0; background < 5; ++background)
        studio +=
            "tap PhotoStudioBgScrollItemUI.OnClickImportImage\ntap CustomBGController.OnClickSaveCustomBGBtn\n"
            "wait 0.6\n";
    Play(driver, studio);

    // Taps that succeed but save nothing would go unnoticed without this count, and the launch
    // would be timed with a smaller profile than its row names. The characters are the sum of both
    // lists, 30 + 30 = 60.
    OffLineDataManager& saves = OffLineDataManager::Instance();
    const size_t characters =
                     saves.CharacterInfo().FemaleCharacterList.size() + saves.CharacterInfo().MaleCharacterList.size(),
                 setups = saves.DecorationInfo().DecorationInfoDataList.size(),
                 backgrounds = saves.CustomBGInfo().CustomBGList.size();
    if (characters != 60 || setups != 10 || backgrounds != 5)
        throw std::runtime_error(fmt::format("the profile holds {} characters, {} setups and {} backgrounds",
                                             characters, setups, backgrounds));
}

double FullProfile() {
    const Testing::TemporaryFolder folder;
    const std::filesystem::path picture = folder / "picked.png";
    Testing::WriteFile(picture, Engine::Bitmap(1080, 1920, {0xB9, 0xA2, 0xF0, 255}).EncodePng());
    // The profile has a folder of its own, so that the picked picture lies outside the game's
    // data.
    const std::filesystem::path profile = folder / "profile";
    // The game that fills it must be gone before the others start: it ends with its process.
    Testing::ChildProcess filler({std::filesystem::read_symlink("/proc/self/exe"), "--fill-profile", profile, picture});
    if (filler.Wait() != 0) throw std::runtime_error("could not fill the profile");
    return MedianLaunch(profile);
}

/// From asking for the scene to its first frame on the screen, without the Loading scene's fades.
double SceneLoad(SceneType scene) {
    Drive::Driver driver;
    Play(driver, Drive::FirstStart::ToHub);
    Lumo::OffLineDataManager::Instance().UserInfo().SetShowRunwayGuide(true);
    // A show hands its data over, so that the Contents scene has a show to play.
    Play(driver, "tap MainMenuScene.OnClickPlayGame\nuntil scene Contents\nwait 1\n");
    const auto frame = [&] {
        driver.Game().Step();
        Renderer::DrawFrame();
        FinishDrawing();
    };
    // The game stands in Contents at first. A first load of Main therefore leaves Contents and the
    // later ones leave Main, while Contents is loaded over itself each time.
    return MedianMilliseconds(5, [&] {
        GameManager::SceneCtr->LoadScene(scene, false);
        frame();
        frame();
    });
}

/// In kilobytes.
double PeakOfThisProcess() {
    std::ifstream status("/proc/self/status");
    // VmHWM is the highest resident size so far. The label takes six characters, and stod skips
    // the blanks after it and stops before the unit: "VmHWM:  204800 kB" gives 204800, which
    // TourMemory turns into 200 MB.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6));
    throw std::runtime_error("no peak in /proc/self/status");
}

double BareWindowMemory() {
    if (Testing::ChildProcess({Platform::Files::ProgramFolder() / "corvane-bare-window"}).Wait() != 0)
        throw std::runtime_error("the bare window did not open");
    // Only children already waited for are counted, so this must follow Wait. The value is that of
    // the largest such child, not a sum, and Linux gives it in kilobytes.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Every page, every dress-room category, every studio tab and a whole show, each drawn.
double TourMemory() {
    Drive::Driver driver;
    const auto draw = [&] {
        Renderer::DrawFrame();
        FinishDrawing();
    };
    Play(driver, Drive::FirstStart::ToHub);
    // Page 4, the studio, is left for later, as it is left by a button of its own.
    for (int page = 0; page < 4; ++page) {
        Play(driver, fmt::format("tap BottomMenuContoller.OnClickSelectMenuButton({})\nwait 1\n", page));
        draw();
    }
    Play(driver, "tap BottomMenuContoller.OnClickSelectMenuButton(1)\nuntil page DressRoom\n");
    // Icons are numbered from 1, and each category is left again before the next icon is tapped.
    for (int category = 1; category <= 16; ++category) {
        Play(driver, fmt::format("tap DressRoomCategoryScrollItemUI.OnClickIcon#{}\nwait 0.5\n", category));
        draw();
        Play(driver, "tap DressRoomUI.OnClickBack\nwait 0.3\n");
    }
    Play(driver, "tap BottomMenuContoller.OnClickSelectMenuButton(4)\nuntil page Deco\n");
    for (int tab = 0; tab < 5; ++tab) {
        Play(driver, fmt::format("tap PhotoStudioMenuScrollItem.OnClickSelect({})\nwait 0.5\n", tab));
        draw();
    }
    Play(driver, "tap PhotoStudioMenuScene.OnClickBackMain\nwait 0.5\n");
    // The question on leaving may not appear, so its absence must not end the tour.
    if (driver.Run("expect popup MessageBox")["ok"].AsBool()) Play(driver, "tap MessageBox.ClickConfirmBtn\n");
    Play(driver, "until page Main\n");
    Lumo::OffLineDataManager::Instance().UserInfo().SetShowRunwayGuide(true);
    Play(driver, "tap MainMenuScene.OnClickPlayGame\nuntil scene Contents\n");
    for (int second = 0; second < 20; ++second) {
        Play(driver, "wait 1");
        draw();
    }
    // The peak never falls, so one reading at the end covers every stop, along with whatever this
    // process held before the tour.
    return PeakOfThisProcess() / 1024;
}

constexpr std::initializer_list<Condition> OnEightCores = {Condition::EightCores};

// The number before a baseline is a multiple of it: if the plain launch takes 400 ms, 1.25 sets
// 500 ms for the full profile. The chain registers the rows in this order and would stop at the
// first call that returned false.
const bool added =
    AddInEachCondition({LaunchRow, NewProfile, 3, BareWindowStart}) &&
    AddInConditions(
        {"launch to the first frame with 60 characters, 10 setups and 5 backgrounds", FullProfile, 1.25, LaunchRow},
        OnEightCores) &&
    AddInConditions({"loading the Main scene", [] { return SceneLoad(SceneType::Main); }, 20, ReferenceFrame},
                    OnEightCores) &&
    AddInConditions({"loading the Contents scene", [] { return SceneLoad(SceneType::Contents); }, 20, ReferenceFrame},
                    OnEightCores) &&
    Add({.name = BareMemoryRow, .measure = BareWindowMemory, .unit = "MB"}) &&
    Add({.name = "peak memory over a tour of every screen",
         .measure = TourMemory,
         .times = 3,
         .baseline = BareMemoryRow,
         .unit = "MB"});

}  // namespace

// Stands outside the unnamed namespace so that other files can call it. The driver and its game
// are destroyed before it returns, and a profile with the wrong counts leaves by an exception
// instead.
int FillProfileAndEnd(const std::filesystem::path& dataFolder, const std::filesystem::path& picture) {
    FillProfile(dataFolder, picture);
    return EXIT_SUCCESS;
}

}  // namespace Bench
