/*
 * Drives the game to the photo studio, sets a background and a decoration, and times how long a
 * gallery picture takes there.
 */
#include <stdexcept>

#include "engine/render/Renderer.h"
#include "tests/bench/Bench.h"
#include "tests/drive/Driver.h"
#include "ui/capture/CaptureScreenShotUtility.h"

namespace {

using namespace Lumo;

/// From asking for the picture of a decorated stage until its file is written; no frame is drawn meanwhile.
double GalleryPicture() {
    Drive::Options options;
    options.game.firstScene = "Main";
    Drive::Driver driver(options);
    for (const char* line :
         {"until page Main", "tap BottomMenuContoller.OnClickSelectMenuButton(4)",
          "tap PhotoStudioMenuScrollItem.OnClickSelect(1)", "tap PhotoStudioBgScrollItemUI.OnClickSelectItem#2",
          "tap PhotoStudioMenuScrollItem.OnClickSelect(3)", "tap PhotoStudioDecoScrollItemUI.OnClickItem"})
        if (!driver.Run(line)["ok"].AsBool()) throw std::runtime_error(line);
    // Finishes the drawing left over from the taps, so that the first capture is not charged for
    // it.
    Renderer::DrawFrame();
    Bench::FinishDrawing();

    return Bench::MedianMilliseconds(5, [&] {
        // Stays unset until the capture reports back; then an empty text means success. The loop
        // steps the game until that happens, so the callback's reference to it stays valid.
        std::optional<std::string> failure;
        CaptureScreenShotUtility::CaptureScreenShotPicture([&](bool, const std::string& error) { failure = error; });
        while (!failure) driver.Game().Step();
        if (!failure->empty()) throw std::runtime_error(*failure);
    });
}

const bool added = Bench::AddInConditions({"taking a gallery picture", GalleryPicture, 30, Bench::ReferenceFrame},
                                          {Bench::Condition::EightCores});

}  // namespace
