#include "ui/capture/TextureExtension.h"

#include <cmath>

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

    Vec4 Average(Vec2 at, Vec2 footprint) const {
        const Point from = glm::max(Point(glm::floor(at - footprint / 2.f)), 0);
        const Point to = glm::min(Point(glm::ceil(at + footprint / 2.f)), Size());
        Vec4 sum(0);
        for (int y = from.y; y < to.y; ++y)
            for (int x = from.x; x < to.x; ++x) sum += At({x, y});
        return sum / static_cast<float>((to.x - from.x) * (to.y - from.y));
    }

    const Bitmap& picture;
};

}  // namespace

Bitmap TextureExtension::ResizeTexture(const Bitmap& source, int width, int height, FilterMode filter) {
    if (source.Empty() || width <= 0 || height <= 0) return {};
    const Source from{source};
    const Vec2 footprint = Vec2(from.Size()) / Vec2(width, height);
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec2 at = Vec2(x, y) * footprint;
            const Vec4 color = filter == FilterMode::Average   ? from.Average(at, footprint)
                               : filter == FilterMode::Biliner ? from.Bilinear(at)
                                                               : from.Nearest(at);
            result.At(x, height - 1 - y) = Pixel::From({color.r / 255, color.g / 255, color.b / 255, color.a / 255});
        }
    }
    return result;
}

}  // namespace Lumo
