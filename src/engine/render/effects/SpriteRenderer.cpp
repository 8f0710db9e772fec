#include "engine/render/effects/SpriteRenderer.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr float CanvasUnitsPerUnit = 100;

}  // namespace

DESCRIBE(SpriteRenderer, QuadRenderer) {
    MEMBERS(_sprite, _size, _pivot, _facesCamera, _taper);
}

void SpriteRenderer::Draw(const View& view) {
    // A picture still on its way is left out until it arrives.
    if (!_sprite || (_sprite->texture && !_sprite->texture->ShowsNow(false))) return;
    const Vec2 size = _size == Vec2(0) ? _sprite->size / CanvasUnitsPerUnit : _size;
    _quad.clear();
    AppendQuad(_quad, {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y}, _sprite->uvLowerLeft,
               _sprite->uvUpperRight);
    if (_taper < 1) {
        // The upper corners move in, and their texture coordinates with them, so what is left looks the same.
        const float inward = (1 - std::max(_taper, 0.f)) / 2;
        const QuadVertex left = _quad[1], right = _quad[2];
        _quad[1].position += (right.position - left.position) * inward;
        _quad[1].uv += (right.uv - left.uv) * inward;
        _quad[2].position -= (right.position - left.position) * inward;
        _quad[2].uv -= (right.uv - left.uv) * inward;
    }
    view.batcher.Draw(_quad, _facesCamera ? FacingMatrix(view) : GetNode().WorldMatrix(),
                      PaintWith(_sprite->texture.get()));
}

}  // namespace Engine
