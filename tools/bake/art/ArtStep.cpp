/*
 * Renders each drawing to pixels, then plans a second round that packs the small pictures into
 * atlas pages. PlanArt runs one Rasterise job for each drawing before it plans an atlas, since the
 * size in pixels is known only after rendering. Small pictures wait under Loose with their
 * measures until PackAtlas reads both back and writes the sprites and pages. Large ones are
 * finished by Rasterise itself.
 */
#include "bake/art/ArtStep.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

#include "bake/art/AtlasLayout.h"
#include "bake/frame/Files.h"
#include "bake/frame/Step.h"
#include "bake/pictures/Svg.h"

namespace Bake {

namespace {

const std::string ArtFolder = "assets/art";
constexpr double DefaultScale = 2;
constexpr int LargestTextureSide = 4096;

// Both limits count: 1024 by 156 is 159744 pixels and fits, 1024 by 157 is 160768 and does not.
bool FitsAtlas(const Picture& picture) {
    return std::max(picture.width, picture.height) <= 1024 && picture.width * picture.height <= 400 * 400;
}

double ScaleOf(const Svg& svg) {
    const std::string text = svg.Attribute("data-scale");
    double scale = DefaultScale;
    if (!text.empty() && (!(std::istringstream(text) >> scale) || scale <= 0))
        throw std::runtime_error("data-scale is a number above 0");
    // Checked before rendering. The limit itself is allowed: 2048 units at scale 2 give 4096
    // pixels.
    if (std::max(svg.Width(), svg.Height()) * scale > LargestTextureSide)
        throw std::runtime_error(fmt::format("a sprite is at most {} pixels a side", LargestTextureSide));
    return scale;
}

/// The members of a sprite's JSON object that do not depend on where its pixels lie.
std::string MeasuresOf(const Svg& svg) {
    // No braces here: Rasterise adds them, while PackAtlas puts this text behind other members of
    // its own object.
    std::string scale = fmt::format(R"("scale":{})", ScaleOf(svg));
    const std::string text = svg.Attribute("data-slice");
    if (text.empty()) return scale;
    std::array<double, 4> border;
    if (!(std::istringstream(text) >> border[0] >> border[1] >> border[2] >> border[3]))
        throw std::runtime_error("data-slice is four numbers: left bottom right top");
    // Left and right are held against the width, bottom and top against the height, all in the
    // drawing's units before scaling.
    if (border[0] + border[2] > svg.Width() || border[1] + border[3] > svg.Height())
        throw std::runtime_error("the borders of data-slice overlap");
    return fmt::format(R"({},"slice":[{}])", scale, fmt::join(border, ","));
}

/// Where a small sprite waits for its atlas.
std::string Loose(const std::string& sprite) {
    return "work/sprites/" + sprite;
}

void Rasterise(Job& job, const std::string& source, const std::string& sprite) {
    const Svg svg = Svg::Load(job, source);
    const Picture picture = svg.Render(ScaleOf(svg));
    if (FitsAtlas(picture)) {
        job.Write(Loose(sprite) + ".png", picture.EncodePng());
        job.Write(Loose(sprite) + ".measures", MeasuresOf(svg));
    } else {
        job.Write(sprite + ".png", picture.EncodePng());
        job.Write(sprite + ".sprite", "{" + MeasuresOf(svg) + "}\n");
    }
}

/// "resources/ui/icons" as "resources/" and "ui/icons"; "bundles/Deco/a" as "bundles/Deco/" and "a".
std::pair<std::string, std::string> SplitAtAssetRoot(const std::string& folder) {
    const size_t end = folder.find('/', folder.starts_with("bundles/") ? folder.find('/') + 1 : 0);
    return {folder.substr(0, end) + "/", end == std::string::npos ? "" : folder.substr(end + 1)};
}

void PackAtlas(Job& job, const std::string& folder, const std::vector<std::string>& sprites) {
    std::vector<Picture> pictures;
    std::vector<AtlasLayout::Size> sizes;
    for (const std::string& sprite : sprites) {
        pictures.push_back(Picture::DecodePng(job.Read(Loose(sprite) + ".png")));
        sizes.push_back({pictures.back().width, pictures.back().height});
    }
    const AtlasLayout layout(sizes);
    std::vector<Picture> pages;
    for (const auto& size : layout.pages) pages.emplace_back(size.width, size.height);

    const auto where = SplitAtAssetRoot(folder);
    // The name is relative to the asset root: for "resources/ui/icons" the sprite names page 0
    // "atlases/ui/icons/0", and its file is "resources/atlases/ui/icons/0.png".
    const auto texture = [&](size_t page) {
        return (std::filesystem::path("atlases") / where.second / std::to_string(page)).string();
    };
    // The pictures, sizes and places all share the index of sprites, although the layout sorts by
    // height inside.
    for (size_t i = 0; i < sprites.size(); i++) {
        const auto [page, x, y] = layout.places[i];
        pages[page].Paste(pictures[i], x, y, AtlasLayout::Margin / 2);
        job.Write(sprites[i] + ".sprite",
                  fmt::format("{{\"texture\":\"{}\",\"rect\":[{},{},{},{}],{}}}\n", texture(page), x, y, sizes[i].width,
                              sizes[i].height, job.Read(Loose(sprites[i]) + ".measures")));
    }
    for (size_t page = 0; page < pages.size(); page++)
        job.Write(where.first + texture(page) + ".png", pages[page].EncodePng());
}

}  // namespace

void PlanArt(Step& step) {
    std::vector<std::string> sprites;
    for (const std::string& source : step.Files().List(ArtFolder, ".svg")) {
        if (source[source.rfind('/') + 1] == '_') continue;
        const std::string& sprite = sprites.emplace_back(WithoutExtension(DestinationOf(source, ArtFolder)));
        // The job holds copies, because the reference into sprites ends when the vector grows.
        step.Add(source, [source, sprite](Job& job) { Rasterise(job, source, sprite); });
    }
    // HasWritten below needs these jobs finished. A drawing that failed has no loose picture and
    // stays out of its atlas.
    step.Run();

    std::map<std::string, std::vector<std::string>> folders;
    for (const std::string& sprite : sprites)
        if (step.HasWritten(Loose(sprite) + ".png")) folders[sprite.substr(0, sprite.rfind('/'))].push_back(sprite);
    for (const auto& folder : folders) {
        auto& task =
            step.Add("atlas " + folder.first, [folder](Job& job) { PackAtlas(job, folder.first, folder.second); });
        // The job's name tells only the folder, so the list of sprites must enter the key. Else an
        // added sprite would find the old atlas in the cache, whose inputs have not changed.
        task.parameters = fmt::format("{}", fmt::join(folder.second, "\n"));
    }
}

}  // namespace Bake
