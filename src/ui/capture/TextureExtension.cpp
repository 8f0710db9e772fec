#include "ui/capture/TextureExtension.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Lumo {
namespace {

using Point = glm::ivec2;

/// A picture whose rows count from the bottom.
struct Source {
    Point Size() const { return {picture.Width(), picture.Height()}; }
    Vec4 At(Point point) const {
        point = glm::min(point, Size() - 1);
        const Pixel& pixel = picture.At(point.x, picture.Height() - 1 - point.y);
        return {pixel.r, pixel.g, pixel.b, pixel.a};
    }

    Vec4 Nearest(Vec2 at) const { return At(Point(std::nearbyint(at.x), std::nearbyint(at.y))); }

    Vec4 Bilinear(Vec2 at) const {
        const Point low(glm::floor(at)), high(glm::ceil(at));
        const Vec2 part = at - Vec2(low);
        return glm::mix(glm::mix(At(low), At({high.x, low.y}), part.x), glm::mix(At({low.x, high.y}), At(high), part.x),
                        part.y);
    }

    const Bitmap& picture;
};

/// For each of `to` pixels, counted from the bottom or the left, the mean of the box of the `from` pixels that is
/// centred on the corner of its footprint; with `fromTheTop`, the result counts rows from the top as a bitmap does.
std::vector<Bitmap::Footprint> AverageBoxes(int from, int to, bool fromTheTop) {
    std::vector<Bitmap::Footprint> boxes(to);
    const float footprint = float(from) / float(to);
    for (int i = 0; i < to; ++i) {
        const float corner = float(i) * footprint;
        const int first = std::max(int(std::floor(corner - footprint / 2)), 0);
        const int end = std::min(int(std::ceil(corner + footprint / 2)), from);
        Bitmap::Footprint& box = boxes[fromTheTop ? to - 1 - i : i];
        box.first = fromTheTop ? from - end : first;
        box.weights.assign(end - first, 1.f / float(end - first));
    }
    return boxes;
}

}  // namespace

Bitmap TextureExtension::ResizeTexture(const Bitmap& source, int width, int height, FilterMode filter) {
    if (source.Empty() || width <= 0 || height <= 0) return {};
    if (filter == FilterMode::Average)
        return source.Resampled(AverageBoxes(source.Width(), width, false),
                                AverageBoxes(source.Height(), height, true));
    const Source from{source};
    const Vec2 footprint = Vec2(from.Size()) / Vec2(width, height);
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec2 at = Vec2(x, y) * footprint;
            const Vec4 color = filter == FilterMode::Biliner ? from.Bilinear(at) : from.Nearest(at);
            result.At(x, height - 1 - y) = Pixel::From({color.r / 255, color.g / 255, color.b / 255, color.a / 255});
        }
    }
    return result;
}

}  // namespace Lumo
