#pragma once

#include "core/Lumo.h"
#include "engine/scene/WidgetRect.h"

namespace Lumo {

/// Where widget rectangles lie in the world, leaving rotation aside, and their edges.
struct RectExtensions {
    /// From the size delta, so for a rectangle that does not stretch.
    static Rect WorldRect(const WidgetRect& rect) { return InWorld(rect, rect.SizeDelta()); }
    static Rect WorldRectStratch(const WidgetRect& rect) { return InWorld(rect, rect.Size()); }
    /// Whether the x and y of `point` lie in the laid-out rectangle.
    static bool ContainsStratch(const WidgetRect& rect, Vec3 point) {
        return WorldRectStratch(rect).Contains(Vec2(point));
    }

    /// With `allowInverse`, a negative width or height counts as its positive form.
    static bool Overlaps(const WidgetRect& a, const WidgetRect& b, bool allowInverse = false) {
        return allowInverse ? Positive(WorldRect(a)).Overlaps(Positive(WorldRect(b)))
                            : WorldRect(a).Overlaps(WorldRect(b));
    }
    static bool OverlapsStratch(const WidgetRect& a, const WidgetRect& b) {
        return WorldRectStratch(a).Overlaps(WorldRect(b));
    }

    /// The gap between an edge and its anchor.
    static void SetLeft(WidgetRect& rect, float left) { rect.SetOffsetMin({left, rect.OffsetMin().y}); }
    static void SetRight(WidgetRect& rect, float right) { rect.SetOffsetMax({-right, rect.OffsetMax().y}); }
    static void SetTop(WidgetRect& rect, float top) { rect.SetOffsetMax({rect.OffsetMax().x, -top}); }
    static void SetBottom(WidgetRect& rect, float bottom) { rect.SetOffsetMin({rect.OffsetMin().x, bottom}); }

private:
    static Rect InWorld(const WidgetRect& rect, Vec2 size) {
        size *= Vec2(rect.GetNode().WorldScale());
        const Vec2 corner = Vec2(rect.GetNode().Position()) - size * rect.Pivot();
        return {corner.x, corner.y, size.x, size.y};
    }
    static Rect Positive(const Rect& rect) {
        const Vec2 corner = glm::min(rect.Min(), rect.Max());
        return {corner.x, corner.y, std::abs(rect.width), std::abs(rect.height)};
    }
};

}  // namespace Lumo
