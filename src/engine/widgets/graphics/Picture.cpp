/*
 * Draws the part of a texture that `_window` selects, in fractions of its width and height, over
 * the whole rectangle.
 */
#include "engine/widgets/graphics/Picture.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Texture.h"

namespace Engine {

DESCRIBE(Picture, Graphic) {
    MEMBERS(_texture, _window);
}

void Picture::SizeToTexture() {
    if (_texture) GetRect().SetSize(Vec2(_texture->Width(), _texture->Height()) * _window.Size());
}

void Picture::Draw(const WidgetPainter& painter) {
    // One still on its way is left out until it arrives.
    if (!_texture || !_texture->ShowsNow(false)) return;
    _quad.clear();
    // The window's y runs opposite to the texture's: a window at y 0, 0.25 high, gives 1 and 0.75.
    AppendQuad(_quad, GetRect().Area(), {_window.x, 1 - _window.y}, {_window.Max().x, 1 - _window.Max().y});
    painter.batcher.Draw(_quad, GetNode().WorldMatrix(), {_texture.get(), _color * painter.tint});
}

}  // namespace Engine
