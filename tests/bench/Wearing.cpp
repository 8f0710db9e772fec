#include <algorithm>
#include <sstream>

#include "avatar/MainSceneAvatarController.h"
#include "avatar/catalogue/PartsUtility.h"
#include "avatar/rig/AvatarPartsController.h"
#include "engine/render/Renderer.h"
#include "tests/bench/Bench.h"
#include "tests/drive/Driver.h"
#include "tests/scenarios/FirstStart.h"

namespace {

using namespace Lumo;

/// The most that wearing an item adds to a frame, from the tap until it is in sight: loading and binding it, then
/// sending its pictures, which are decoded meanwhile. Nineteen in twenty of the whole female wardrobe are quicker; the
/// very slowest would only measure the machine's other work.
double FirstWearing() {
    Drive::Driver driver;
    std::istringstream script(std::string(Drive::FirstStart::ToHub) +
                              "\ntap BottomMenuContoller.OnClickSelectMenuButton(1)\nuntil page DressRoom");
    for (std::string line; std::getline(script, line);)
        if (Drive::Driver::IsCommand(line) && !driver.Run(line)["ok"].AsBool()) throw std::runtime_error(line);
    const auto frame = [&] {
        driver.Game().Step();
        Renderer::DrawFrame();
        Bench::FinishDrawing();
    };
    Bench::MedianMilliseconds(5, frame);

    MainSceneAvatarController& avatars = *MainSceneAvatarController::Instance();
    const AvatarPartsController& shown = avatars.Avatar()->PartsController();
    std::vector<double> costs;
    for (const PartsCSVData* row : PartsUtility::GetPartsInfoList()) {
        if (row->Gender != Gender::Female || row->IsSlotDefaultResource() || avatars.IsEquipParts(row->Index)) continue;
        double slowest = Bench::Milliseconds([&] {
            avatars.EquipParts(row->Index, true, row->PartsMotionType);
            frame();
        });
        if (!avatars.IsEquipParts(row->Index)) throw std::runtime_error("Cannot wear " + row->ObjectFileName);
        for (int frames = 1; !shown.IsOutfitShown(); ++frames) {
            if (frames > AvatarPartsController::MostFramesHeld)
                throw std::runtime_error("Never shows " + row->ObjectFileName);
            slowest = std::max(slowest, Bench::Milliseconds(frame));
        }
        costs.push_back(slowest - Bench::MedianMilliseconds(3, frame));
        avatars.RemoveParts(row->Index);
        do frame();
        while (!shown.IsOutfitShown());
    }
    std::sort(costs.begin(), costs.end());
    return costs[costs.size() * 19 / 20];
}

const bool added = Bench::AddInConditions(
    {"wearing an item for the first time", FirstWearing, 1, Bench::ReferenceFrame}, {Bench::Condition::EightCores});

}  // namespace
