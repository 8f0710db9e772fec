/*
 * Builds the quads that cover a rectangle with a sprite, whole, in nine parts or repeated, and can
 * then cut them down to a share of it. Every four consecutive vertices in the shared vector are
 * one quad. Stretch, Slice and Tile append to the vector; Fill comes after them, because it reads
 * back what they wrote, clips each quad as a convex polygon and leaves only the pieces.
 */
#include "engine/widgets/graphics/SpriteQuads.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Sprite.h"

namespace Engine::SpriteQuads {
namespace {

constexpr float MaxTilesPerSide = 100;

/// A convex outline: a quad from which at most two corners were cut.
struct Polygon {
    // Each cut of a convex outline adds at most one corner, so two cuts of a quad give six at
    // most, within the eight.
    std::array<QuadVertex, 8> corners;
    int count = 0;
};

/// The side of the line through `point` that `inward` points to.
struct HalfPlane {
    Vec2 point, inward;
};

// Walks the edges and keeps the corners on the inner side, adding one where an edge crosses the
// line. Depths 3 and -1 cross at t = 3 / 4. A corner exactly on the line is kept once, as its zero
// depth makes no crossing.
Polygon Cut(const Polygon& polygon, const HalfPlane& keep) {
    Polygon result;
    for (int i = 0; i < polygon.count; ++i) {
        const QuadVertex& from = polygon.corners[i];
        const QuadVertex& to = polygon.corners[(i + 1) % polygon.count];
        const float fromDepth = glm::dot(from.position - keep.point, keep.inward);
        const float toDepth = glm::dot(to.position - keep.point, keep.inward);
        if (fromDepth >= 0) result.corners[result.count++] = from;
        if (fromDepth * toDepth < 0) {
            const float t = fromDepth / (fromDepth - toDepth);
            result.corners[result.count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color};
        }
    }
    return result;
}

// Turns the outline back into groups of four, repeating the last corner where one is short: five
// corners give 0 1 2 3 and 0 3 4 4. Fewer than three corners give nothing.
void AppendFan(std::vector<QuadVertex>& quads, const Polygon& polygon) {
    const auto& corners = polygon.corners;
    for (int i = 1; i + 1 < polygon.count; i += 2) {
        quads.insert(quads.end(),
                     {corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, polygon.count - 1)]});
    }
}

// Only the coordinate along the fill direction matters in `point`. For x from 0 to 200 and an
// amount of 0.25, Right keeps 0 to 50 and Left keeps 150 to 200.
HalfPlane FilledSide(const Rect& rect, FillDirection direction, float amount) {
    switch (direction) {
        case FillDirection::Left: return {rect.Max() - rect.Size() * amount, {1, 0}};
        case FillDirection::Up: return {rect.Min() + rect.Size() * amount, {0, -1}};
        case FillDirection::Down: return {rect.Max() - rect.Size() * amount, {0, 1}};
        default: return {rect.Min() + rect.Size() * amount, {-1, 0}};
    }
}

/// A sector of more than half a turn is not convex, so each half is cut by itself.
void AppendSector(std::vector<QuadVertex>& quads, const Polygon& quad, Vec2 center, float sense, float amount) {
    const float angle = amount * glm::two_pi<float>();
    // The normal of the hand, turned toward the part already swept. Clockwise at 0.25 it is (0,
    // 1), which keeps the upper quarter of the right half.
    const HalfPlane beforeHand{center, {-sense * std::cos(angle), std::sin(angle)}};
    const Polygon firstHalf = Cut(quad, {center, {sense, 0}});
    AppendFan(quads, amount < 0.5f ? Cut(firstHalf, beforeHand) : firstHalf);
    if (amount > 0.5f) AppendFan(quads, Cut(Cut(quad, {center, {-sense, 0}}), beforeHand));
}

}  // namespace

void Stretch(std::vector<QuadVertex>& quads, const Sprite& sprite, const Rect& rect) {
    AppendQuad(quads, rect, sprite.uvLowerLeft, sprite.uvUpperRight);
}

void Slice(std::vector<QuadVertex>& quads, const Sprite& sprite, const Rect& rect, float scale) {
    const Vec2 low(sprite.slice.x, sprite.slice.y), high(sprite.slice.z, sprite.slice.w);
    // The floor avoids a division by zero for a sprite without borders. Borders of 20 and 20 in a
    // width of 30 give 0.75, so each becomes 15 and the middle column vanishes.
    const Vec2 room = rect.Size() / glm::max(low + high, Vec2(1e-3f));
    scale = std::min({scale, room.x, room.y});

    const std::array<Vec2, 4> cuts{rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
    const std::array<Vec2, 4> uvs{sprite.uvLowerLeft, sprite.UvAt(low / sprite.size),
                                  sprite.UvAt(1.f - high / sprite.size), sprite.uvUpperRight};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{cuts[column].x, cuts[row].y, cuts[column + 1].x - cuts[column].x,
                            cuts[row + 1].y - cuts[row].y};
            if (cell.width <= 0 || cell.height <= 0) continue;
            AppendQuad(quads, cell, {uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y});
        }
    }
}

void Tile(std::vector<QuadVertex>& quads, const Sprite& sprite, const Rect& rect, float scale) {
    // The lower bound limits the number of quads and keeps the loop steps above zero for a sprite
    // of no size. A width of 5000 gets tiles at least 50 wide.
    const Vec2 tile = glm::max(sprite.size * scale, rect.Size() / MaxTilesPerSide);
    for (float y = 0; y < rect.height; y += tile.y) {
        for (float x = 0; x < rect.width; x += tile.x) {
            // The last tile is cropped, not squeezed: a width of 250 with tiles of 100 ends in one
            // 50 wide that shows half the sprite.
            const Vec2 size = glm::min(tile, rect.Size() - Vec2(x, y));
            AppendQuad(quads, {rect.x + x, rect.y + y, size.x, size.y}, sprite.uvLowerLeft, sprite.UvAt(size / tile));
        }
    }
}

void Fill(std::vector<QuadVertex>& quads, const Rect& rect, FillDirection direction, float amount) {
    const std::size_t wholeCount = quads.size();
    for (std::size_t i = 0; i < wholeCount; i += 4) {
        // The corners are copied, so appending may reallocate the vector.
        const Polygon quad{{quads[i], quads[i + 1], quads[i + 2], quads[i + 3]}, 4};
        if (direction == FillDirection::Clockwise || direction == FillDirection::CounterClockwise) {
            AppendSector(quads, quad, rect.Center(), direction == FillDirection::Clockwise ? 1 : -1, amount);
        } else {
            AppendFan(quads, Cut(quad, FilledSide(rect, direction, amount)));
        }
    }
    // The pieces stand behind the originals, which can go only once all have been read.
    quads.erase(quads.begin(), quads.begin() + std::ptrdiff_t(wholeCount));
}

}  // namespace Engine::SpriteQuads
