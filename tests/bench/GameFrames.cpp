// The frames of the game's busiest screens, the work of a frame without drawing, and what an idle hub frame costs
// in allocations and draw calls.

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

#include "avatar/MainSceneAvatarController.h"
#include "avatar/catalogue/PartsUtility.h"
#include "avatar/rig/AvatarController.h"
#include "avatar/rig/AvatarPartsController.h"
#include "data/saves/OffLineDataManager.h"
#include "engine/render/PictureLoader.h"
#include "engine/render/Renderer.h"
#include "tests/bench/Allocations.h"
#include "tests/bench/Bench.h"
#include "tests/drive/Driver.h"
#include "tests/scenarios/FirstStart.h"

namespace Bench {
namespace {

using namespace Lumo;

/// The game after a first start with the download, on the main page.
class Session {
public:
    Session() {
        std::istringstream script(Drive::FirstStart::ToHub);
        for (std::string line; std::getline(script, line);)
            if (Drive::Driver::IsCommand(line)) Run(line);
    }

    void Run(const std::string& line) {
        if (!_driver.Run(line)["ok"].AsBool()) throw std::runtime_error("could not " + line);
    }
    Drive::Driver& Driver() { return _driver; }

    void Frame() {
        _driver.Game().Step();
        Renderer::DrawFrame();
        FinishDrawing();
    }
    /// Draws frames until the pictures sent ahead have all gone, as they have once a player has spent a while on a
    /// screen: the driver's taps come far faster than a player's.
    void Rest() {
        for (int frame = 0; frame < 60 * Drive::RunningGame::Patience && PictureLoader::Waiting() > 0; ++frame) Frame();
    }
    /// Each of `count` frames, after a few to settle; `between` runs before each, untimed.
    std::vector<double> Frames(
        int count, const std::function<void()>& between = [] {}) {
        for (int i = 0; i < 10; ++i) between(), Frame();
        std::vector<double> timings;
        for (int i = 0; i < count; ++i) {
            between();
            timings.push_back(Milliseconds([&] { Frame(); }));
        }
        return timings;
    }

    /// Puts on, category by category, the item that draws the most triangles, and a set where one outweighs the
    /// top and bottom it replaces; then makes that the saved main avatar, which the hub and a show wear.
    void WearTheHeaviestOutfit() {
        MainSceneAvatarController& avatars = *MainSceneAvatarController::Instance();
        // An item that was put on is held back while its pictures are decoded, so a count is taken once it shows.
        const auto triangles = [&] {
            do Frame();
            while (!avatars.Avatar()->PartsController().IsOutfitShown());
            return Renderer::Drawn().triangles;
        };
        std::map<Parts, std::vector<const PartsCSVData*>> categories;
        for (const PartsCSVData* row : PartsUtility::GetPartsInfoList())
            if (row->Gender != Gender::Male && !row->IsSlotDefaultResource())
                categories[PartsUtility::GetPartsType(row->Parts)].push_back(row);
        // Sets come last, so that they are weighed against the heaviest top and bottom.
        std::vector<Parts> order;
        for (const auto& [category, rows] : categories)
            if (category != Parts::Set) order.push_back(category);
        order.push_back(Parts::Set);

        for (const Parts category : order) {
            std::vector<int> best = avatars.Avatar()->CurrentPartsIndexList();
            size_t most = triangles();
            for (const PartsCSVData* row : categories[category]) {
                avatars.EquipParts(row->Index, true, row->PartsMotionType);
                if (const size_t drawn = triangles(); drawn > most) {
                    most = drawn;
                    best = avatars.Avatar()->CurrentPartsIndexList();
                }
                for (const int index : best) avatars.EquipParts(index, true, PartsMotionType::None);
            }
        }
        LocalCharacterInfoData& characters = OffLineDataManager::Instance().CharacterInfo();
        characters.MainUserAvatar.PartsList = avatars.Avatar()->CurrentPartsIndexList();
        OffLineDataManager::Instance().SaveCharacterInfoData();
    }

private:
    Drive::Driver _driver;
};

double Median(std::vector<double> timings) {
    std::sort(timings.begin(), timings.end());
    return timings.at(timings.size() / 2);
}

double Percentile99(std::vector<double> timings) {
    std::sort(timings.begin(), timings.end());
    return timings.at(timings.size() * 99 / 100);
}

std::vector<double> MainPageFrames() {
    Session session;
    session.WearTheHeaviestOutfit();
    return session.Frames(300);
}

/// Flicks the list of tops up and down, and lets it coast in between.
std::vector<double> DressRoomFrames() {
    Session session;
    session.WearTheHeaviestOutfit();
    session.Run("tap BottomMenuContoller.OnClickSelectMenuButton(1)");
    session.Run("until page DressRoom");
    session.Run("tap DressRoomCategoryScrollItemUI.OnClickIcon#7");
    session.Run("wait 0.5");
    Platform::Input& input = session.Driver().Game().Device().input;
    int frame = 0;
    const auto flick = [&] {
        using Type = Platform::InputEvent::Type;
        const int phase = frame++ % 60;
        const float direction = (frame / 60) % 2 == 0 ? 1.0f : -1.0f;
        const glm::vec2 point(560, 640 + direction * (phase - 10) * 14.0f);
        if (phase == 0) input.Post({.type = Type::PointerDown, .position = point});
        if (phase > 0 && phase < 20) input.Post({.type = Type::PointerMove, .position = point});
        if (phase == 20) input.Post({.type = Type::PointerUp, .position = point});
    };
    return session.Frames(300, flick);
}

/// The whole free show, from the first frame to the result.
std::vector<double> RunwayFrames() {
    Session session;
    session.WearTheHeaviestOutfit();
    OffLineDataManager::Instance().UserInfo().SetShowRunwayGuide(true);
    session.Run("tap MainMenuScene.OnClickPlayGame");
    session.Run("until scene Contents");
    return session.Frames(1000);
}

std::vector<double> StudioFrames() {
    Session session;
    session.Run("tap BottomMenuContoller.OnClickSelectMenuButton(4)");
    session.Run("until page Deco");
    session.Run("tap PhotoStudioMenuScrollItem.OnClickSelect(1)");
    session.Run("tap PhotoStudioBgScrollItemUI.OnClickSelectItem#3");
    session.Run("tap PhotoStudioMenuScrollItem.OnClickSelect(3)");
    for (int i = 0; i < 50; ++i)
        session.Run("tap PhotoStudioDecoScrollItemUI.OnClickItem#" + std::to_string(i % 6 + 1));
    session.Run("tap PhotoStudioMenuScene.OnClickToggleMenuEnable");
    // Fifty items take a player minutes to place, and the hub's pages have long been sent by then.
    session.Rest();
    return session.Frames(300);
}

double LogicOfAFrame() {
    Session session;
    session.WearTheHeaviestOutfit();
    session.Frames(10);
    std::vector<double> timings;
    timings.reserve(300);
    for (int i = 0; i < 300; ++i) timings.push_back(Milliseconds([&] { session.Driver().Game().Step(); }));
    return Median(timings);
}

/// In the median frame: now and then the recommended application's icon changes, and loads its picture.
double AllocationsOfAnIdleHubFrame() {
    Session session;
    session.Frames(120);
    std::vector<double> counts;
    for (int i = 0; i < 300; ++i) {
        const Allocations::Counting counting;
        session.Frame();
        counts.push_back(static_cast<double>(counting.Count()));
    }
    return Median(counts);
}

/// The most that any of the five pages takes.
double DrawCallsOfAHubFrame() {
    Session session;
    size_t most = 0;
    for (int page = 0; page < 5; ++page) {
        session.Run("tap BottomMenuContoller.OnClickSelectMenuButton(" + std::to_string(page) + ")");
        session.Run("wait 1");
        session.Frame();
        most = std::max(most, Renderer::Drawn().drawCalls);
    }
    return static_cast<double>(most);
}

/// Adds the median and the 99th percentile of a screen's frames, as they are and on eight cores.
bool AddScreen(const std::string& name, double (*median)(), double (*percentile)(), double times) {
    AddInConditions({name, median, times, ReferenceFrame}, {Condition::EightCores});
    return AddInConditions(
        {.name = "99th percentile " + name, .measure = percentile, .times = 2, .baseline = name, .measuredWith = name},
        {Condition::EightCores});
}

/// The median, and for the row measured with it the 99th percentile of the same frames.
template <std::vector<double> (*frames)()>
double MedianOf() {
    const std::vector<double> timings = frames();
    Also(Percentile99(timings));
    return Median(timings);
}
template <std::vector<double> (*frames)()>
double PercentileOf() {
    return Percentile99(frames());
}

template <std::vector<double> (*frames)()>
bool AddScreen(const std::string& name, double times) {
    return AddScreen(name, MedianOf<frames>, PercentileOf<frames>, times);
}

const bool added = AddScreen<MainPageFrames>("frame of the main page in the heaviest outfit", 1.15) &&
                   AddScreen<DressRoomFrames>("frame of the dress room while scrolling", 1.15) &&
                   AddScreen<RunwayFrames>("frame of the runway in the heaviest outfit", 1.15) &&
                   AddScreen<StudioFrames>("frame of the studio with 50 items", 1.5) &&
                   AddInConditions({"game logic, animation and layout of a frame", LogicOfAFrame, 0.05, ReferenceFrame},
                                   {Condition::EightCores}) &&
                   Add({.name = "heap allocations in an idle hub frame",
                        .measure = AllocationsOfAnIdleHubFrame,
                        .unit = "",
                        .limit = 0}) &&
                   Add({.name = "draw calls in a hub frame", .measure = DrawCallsOfAHubFrame, .unit = "", .limit = 50});

}  // namespace
}  // namespace Bench
