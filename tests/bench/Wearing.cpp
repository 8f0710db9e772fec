#include <algorithm>

#include "avatar/MainSceneAvatarController.h"
#include "avatar/catalogue/PartsUtility.h"
#include "engine/render/Renderer.h"
#include "tests/bench/Bench.h"
#include "tests/drive/Driver.h"

namespace {

using namespace Lumo;

/// What the slowest built-in item adds to the frame in which it is first worn: loading, binding and its first drawing.
double SlowestFirstWearing() {
    Drive::Options options;
    options.game.firstScene = "Main";
    Drive::Driver driver(options);
    for (const char* line :
         {"until page Main", "tap BottomMenuContoller.OnClickSelectMenuButton(1)", "until page DressRoom"})
        if (!driver.Run(line)["ok"].AsBool()) throw std::runtime_error(line);
    const auto frame = [&] {
        driver.Game().Step();
        Renderer::DrawFrame();
        Bench::FinishDrawing();
    };
    Bench::MedianMilliseconds(5, frame);

    MainSceneAvatarController& avatars = *MainSceneAvatarController::Instance();
    double slowest = 0;
    for (const PartsCSVData* row : PartsUtility::GetPartsInfoList()) {
        if (row->Gender != Gender::Female || !row->IsDefaultResource || avatars.IsEquipParts(row->Index)) continue;
        const double first = Bench::Milliseconds([&] {
            avatars.EquipParts(row->Index, true, row->PartsMotionType);
            frame();
        });
        slowest = std::max(slowest, first - Bench::MedianMilliseconds(5, frame));
    }
    return slowest;
}

const bool added = Bench::Add({"wearing an item for the first time", SlowestFirstWearing, 1, Bench::ReferenceFrame});

}  // namespace
