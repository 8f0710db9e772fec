/*
 * Draws one sheet from the options of a single command: it parses the texts, dresses a viewer in
 * the rig and parts, then poses and photographs the doll for each view and moment. Bad text and
 * failed reads surface as exceptions.
 */
#include "lookbook/DollCommand.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/reflect/Coding.h"
#include "lookbook/DollViewer.h"

namespace Lookbook {
namespace {

constexpr int MostViewsInARow = 4;

Color ColorOf(const std::string& text) {
    const auto color = ParseColor(text);
    if (!color) throw std::runtime_error("'" + text + "' is not a colour");
    return *color;
}

glm::ivec2 SizeOf(const std::string& text) {
    glm::ivec2 size(0);
    char by = 0;
    std::istringstream(text) >> size.x >> by >> size.y;
    // Text without the separator, such as "480", leaves `by` at 0 and is refused here.
    if (by != 'x' || size.x <= 0 || size.y <= 0) throw std::runtime_error("'" + text + "' is not a size");
    return size;
}

std::shared_ptr<const Clip> ReadClip(const std::string& fileAndName) {
    if (fileAndName.empty()) return nullptr;
    const size_t colon = fileAndName.rfind(':');
    const auto model = ReadModel(fileAndName.substr(0, colon));
    for (const auto& clip : model->clips) {
        // Without a colon `substr` above took the whole text as the file, and the first clip is
        // used.
        if (colon == std::string::npos || clip->name == fileAndName.substr(colon + 1)) return clip;
    }
    throw std::runtime_error("There is no clip " + fileAndName);
}

}  // namespace

void DollCommand::Run() const {
    const glm::ivec2 pixels = SizeOf(size);
    const auto motion = ReadClip(clip);
    DollViewer viewer;
    viewer.SetRig(*ReadModel(rig));
    for (const std::string& file : parts) viewer.Wear(*ReadModel(file));
    viewer.SetSkinColor(ColorOf(skin));
    viewer.SetEyesClosed(blink);

    const bool isStrip = motion && frames > 1;
    const int moments = isStrip ? frames : 1;
    // A looping clip ends where it starts, so its end is left out. With a length of 2 s and 5
    // frames, a loop is taken every 0.4 s up to 1.6, any other clip every 0.5 s up to 2.
    const float interval = isStrip ? motion->length / static_cast<float>(motion->loops ? frames : frames - 1) : 0;
    std::vector<Bitmap> pictures;
    for (const std::string& view : views) {
        for (int moment = 0; moment < moments; ++moment) {
            viewer.Pose(motion, time + interval * static_cast<float>(moment));
            Shot shot = viewer.NamedShot(view, pixels.x, pixels.y);
            shot.background = ColorOf(background);
            pictures.push_back(viewer.Take(shot));
        }
    }
    // A strip has one column for each moment, so each view fills one row.
    WritePicture(MakeSheet(pictures, isStrip ? frames : MostViewsInARow), output);
    fmt::print("{}: {} triangles drawn\n", output, viewer.DrawnTriangles());
}

}  // namespace Lookbook
