/*
 * Packs an item's panels into one texture by laying them on shelves, tallest first, all at one
 * common scale. The constructor settles scale, corners and texture size for good, so that `Place`
 * and both calls of `Draw` agree on where each panel lies.
 */
#include "bake/wardrobe/Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "bake/pictures/Svg.h"

namespace Bake::Wardrobe {
namespace {

/// Edge pixels repeat this far round each panel, so that the smaller mipmaps do not mix panels.
constexpr int kMargin = 8;
constexpr int kShelfWidth = 1024;
/// The most that the game decodes within one frame when the item is put on.
constexpr int kMaxPixels = 1 << 20;

}  // namespace

Atlas::Atlas(std::vector<Panel> panels) : _panels(std::move(panels)), _corners(_panels.size()) {
    // A layout of 1024 by 1100 is over the 1,048,576 pixels allowed, so it is packed afresh at
    // 0.95 of the scale. The margins do not shrink.
    for (Pack(); _size.x * _size.y > kMaxPixels; Pack()) _scale *= 0.95f;
}

glm::ivec2 Atlas::SizeOf(size_t panel) const {
    return glm::ceil(Vec2(_panels.at(panel).width, _panels.at(panel).height) * _scale);
}

void Atlas::Pack() {
    _size = {0, 0};
    std::vector<size_t> order(_panels.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return _panels[a].height > _panels[b].height; });
    glm::ivec2 next(0);
    for (size_t index : order) {
        glm::ivec2 cell = SizeOf(index) + 2 * kMargin;
        // With heights falling, `_size.y` is the bottom of the current shelf. A cell wider than
        // the shelf still gets one, as the first on it.
        if (next.x > 0 && next.x + cell.x > kShelfWidth) next = {0, _size.y};
        _corners[index] = next + kMargin;
        _size = glm::max(_size, next + cell);
        next.x += cell.x;
    }
}

bool Atlas::Blinks() const {
    return std::any_of(_panels.begin(), _panels.end(), [](const Panel& panel) { return !panel.closedSvg.empty(); });
}

Vec2 Atlas::Place(const Vertex& vertex) const {
    // Panel ids count from 1, so a vertex without a panel must not come here.
    size_t index = size_t(vertex.panel) - 1;
    Vec2 size(SizeOf(index));
    return (Vec2(_corners[index]) + glm::clamp(vertex.uv, 0.f, 1.f) * size) / Vec2(_size);
}

std::string Atlas::Draw(bool closed) const {
    Picture texture(_size.x, _size.y);
    for (size_t i = 0; i < _panels.size(); ++i) {
        const Panel& panel = _panels[i];
        // A panel without a closed drawing repeats its open one, so the blink texture is complete.
        Svg drawing(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)",
                                panel.width, panel.height,
                                closed && !panel.closedSvg.empty() ? panel.closedSvg : panel.svg));
        Picture picture = drawing.Render(SizeOf(i).x, SizeOf(i).y);
        picture.Bleed();
        texture.Paste(picture, _corners[i].x, _corners[i].y, kMargin);
    }
    return texture.EncodePng();
}

}  // namespace Bake::Wardrobe
