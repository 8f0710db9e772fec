#include "engine/render/effects/SpriteRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

constexpr float CanvasUnitsPerUnit = 100;

}  // namespace

DESCRIBE(SpriteRenderer, QuadRenderer) {
    MEMBERS(_sprite, _size, _pivot, _facesCamera);
}

void SpriteRenderer::Draw(const View& view) {
    if (!_sprite) return;
    const Vec2 size = _size == Vec2(0) ? _sprite->size / CanvasUnitsPerUnit : _size;
    _quad.clear();
    AppendQuad(_quad, {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y}, _sprite->uvLowerLeft,
               _sprite->uvUpperRight);
    view.batcher.Draw(_quad, _facesCamera ? FacingMatrix(view) : GetNode().WorldMatrix(),
                      PaintWith(_sprite->texture.get()));
}

}  // namespace Engine
