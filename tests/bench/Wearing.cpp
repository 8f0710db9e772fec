#include <algorithm>
#include <sstream>

#include "avatar/MainSceneAvatarController.h"
#include "avatar/catalogue/PartsUtility.h"
#include "engine/render/Renderer.h"
#include "tests/bench/Bench.h"
#include "tests/drive/Driver.h"
#include "tests/scenarios/FirstStart.h"

namespace {

using namespace Lumo;

/// What an item adds to the frame in which it is first worn: loading, binding and its first drawing. Nineteen in
/// twenty of the whole female wardrobe are quicker; the very slowest would only measure the machine's other work.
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
    std::vector<double> costs;
    for (const PartsCSVData* row : PartsUtility::GetPartsInfoList()) {
        if (row->Gender != Gender::Female || row->IsSlotDefaultResource() || avatars.IsEquipParts(row->Index)) continue;
        const double first = Bench::Milliseconds([&] {
            avatars.EquipParts(row->Index, true, row->PartsMotionType);
            frame();
        });
        if (!avatars.IsEquipParts(row->Index)) throw std::runtime_error("Cannot wear " + row->ObjectFileName);
        costs.push_back(first - Bench::MedianMilliseconds(3, frame));
        avatars.RemoveParts(row->Index);
        frame();
    }
    std::sort(costs.begin(), costs.end());
    return costs[costs.size() * 19 / 20];
}

const bool added = Bench::Add({"wearing an item for the first time", FirstWearing, 1, Bench::ReferenceFrame});

}  // namespace
