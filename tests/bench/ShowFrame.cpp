#include <stdexcept>

#include "data/saves/OffLineDataManager.h"
#include "engine/render/Renderer.h"
#include "tests/bench/Bench.h"
#include "tests/drive/Driver.h"

namespace Bench {
namespace {

/// A hundred frames of the free show, from `seconds` after it has faded in.
double MeasureShowFrom(const std::string& seconds) {
    Drive::Driver driver({.game = {.firstScene = "Main"}});
    const auto run = [&](const std::string& line) {
        if (!driver.Run(line)["ok"].AsBool()) throw std::runtime_error("could not " + line);
    };
    run("until page Main");
    Lumo::OffLineDataManager::Instance().UserInfo().SetShowRunwayGuide(true);
    run("tap MainMenuScene.OnClickPlayGame");
    run("until scene Contents");
    run("wait " + seconds);
    return MedianMilliseconds(100, [&] {
        driver.Game().Step();
        Engine::Renderer::DrawFrame();
        FinishDrawing();
    });
}

/// Each of the show's steady screens, as it is and on eight cores.
bool AddShowFrom(const std::string& name, double (*measure)()) {
    return AddInConditions({name, measure, 1.15, ReferenceFrame}, {Condition::EightCores});
}

const bool added = AddShowFrom("frame of the show's walk", [] { return MeasureShowFrom("3.5"); }) &&
                   AddShowFrom("frame of the show's pose", [] { return MeasureShowFrom("10"); }) &&
                   AddShowFrom("frame of the show's walk back", [] { return MeasureShowFrom("16"); });

}  // namespace
}  // namespace Bench
