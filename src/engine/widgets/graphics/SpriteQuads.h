#pragma once

#include <vector>

#include "engine/render/Batcher.h"

namespace Engine {

struct Sprite;

/// The way a partly filled picture grows: toward a side, or round its centre from the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };

/// The ways of covering a rectangle with a sprite. Each appends to `quads`.
namespace SpriteQuads {

void Stretch(std::vector<QuadVertex>& quads, const Sprite& sprite, const Rect& rect);
/// The sprite's edges keep their size times `scale`; all shrink alike where they would not fit.
void Slice(std::vector<QuadVertex>& quads, const Sprite& sprite, const Rect& rect, float scale);
/// Repeats the sprite at its size times `scale`, from the lower left.
void Tile(std::vector<QuadVertex>& quads, const Sprite& sprite, const Rect& rect, float scale);
/// Cuts upright `quads` down to the share `amount` of `rect`.
void Fill(std::vector<QuadVertex>& quads, const Rect& rect, FillDirection direction, float amount);

}  // namespace SpriteQuads

}  // namespace Engine
