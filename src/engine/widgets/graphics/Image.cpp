/*
 * Builds the quads that show a sprite, or a plain colour, and draws them or pushes them as a mask.
 * `Quads` caches its result for one rectangle in `_builtFor`, so whatever else changes the shape
 * must reset that, as the setters do. While a picture is still being decoded, `Draw` shows the
 * previous picture, if one was kept, or nothing; once it is ready, the kept one is released.
 */
#include "engine/widgets/graphics/Image.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/widgets/graphics/Masks.h"

namespace Engine {
DESCRIBE(Image, Graphic) {
    MEMBERS(_sprite, _keepAspect, _tiled, _spriteScale, _fill, _fillDirection, _waitsForPicture, _keepsLastPicture);
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == _sprite) return;
    // Only a picture that was built and ready is kept; if the current one is still waiting, the
    // picture kept before it goes on showing.
    if (_keepsLastPicture && _builtFor && _sprite && !IsWaitingForPicture()) {
        _lastSprite = _sprite;
        _lastQuads = _quads;
    }
    _builtFor.reset();
    _sprite = std::move(sprite);
    if (_waitsForPicture) PreparePicture();
}

void Image::PreparePicture() const {
    if (_sprite && _sprite->texture) _sprite->texture->Prepare(IsDrawnReduced());
}

bool Image::IsDrawnReduced() const {
    if (!_sprite || !_sprite->texture) return false;
    const Vec2 texels = glm::abs(_sprite->UvAt({1, 1}) - _sprite->UvAt({0, 0})) * Vec2(_sprite->texture->HeldSize());
    const Vec2 units = ShownArea().Size();
    // Both axes must exceed the limit; a picture squeezed along one only does not count as
    // reduced.
    return units.x > 0 && units.y > 0 && texels.x > Texture::MostTexelsPerPixel * units.x &&
           texels.y > Texture::MostTexelsPerPixel * units.y;
}

void Image::SizeToSprite() {
    if (_sprite) GetRect().SetSize(_sprite->size);
}

void Image::SetFill(float amount) {
    amount = std::isnan(amount) ? 0 : Clamp01(amount);
    if (amount != _fill) _builtFor.reset();
    _fill = amount;
}

void Image::SetKeepAspect(bool keep) {
    if (keep != _keepAspect) _builtFor.reset();
    _keepAspect = keep;
}

Vec2 Image::PreferredSize() {
    return _sprite ? _sprite->size : GetRect().Size();
}

void Image::Draw(const WidgetPainter& painter) {
    const Mat4& toWorld = GetNode().WorldMatrix();
    if (_color.a <= 0 || !painter.batcher.CanShow(GetRect().Area(), toWorld)) return;
    // A hidden mask image is not drawn here, yet its quads still serve `PushAsMask`.
    if (const auto* mask = RunningOn<ShapeMask>(GetNode()); mask && !mask->ShowsShape()) return;
    if (IsWaitingForPicture()) {
        PreparePicture();
        if (_lastSprite) painter.batcher.Draw(_lastQuads, toWorld, {_lastSprite->texture.get(), _color * painter.tint});
        return;
    }
    _lastSprite.reset();
    _lastQuads.clear();
    painter.batcher.Draw(Quads(), toWorld, {_sprite ? _sprite->texture.get() : nullptr, _color * painter.tint});
}

void Image::PushAsMask(Batcher& batcher) {
    batcher.PushMask(Quads(), GetNode().WorldMatrix(), _sprite ? _sprite->texture.get() : nullptr);
}

const std::vector<QuadVertex>& Image::Quads() {
    if (_builtFor == GetRect().Area()) return _quads;
    _builtFor = GetRect().Area();
    _quads.clear();

    const Rect area = ShownArea();
    // An empty result is cached too, until the rectangle or a setting changes.
    if (area.width <= 0 || area.height <= 0 || _fill <= 0) return _quads;
    if (!_sprite) {
        AppendQuad(_quads, area, {}, {});
    } else if (_tiled) {
        SpriteQuads::Tile(_quads, *_sprite, area, _spriteScale);
    } else if (_sprite->IsSliced() && !_keepAspect) {
        SpriteQuads::Slice(_quads, *_sprite, area, _spriteScale);
    } else {
        SpriteQuads::Stretch(_quads, *_sprite, area);
    }
    if (_fill < 1) SpriteQuads::Fill(_quads, area, _fillDirection, _fill);
    return _quads;
}

bool Image::IsWaitingForPicture() const {
    return (_waitsForPicture || _keepsLastPicture) && _waitingPauses == 0 && _sprite && _sprite->texture &&
           !_sprite->texture->IsReady() && !Texture::DrawsAllAtOnce();
}

Rect Image::ShownArea() const {
    const Rect& area = GetRect().Area();
    if (!_keepAspect || !_sprite || _sprite->size.x <= 0 || _sprite->size.y <= 0) return area;
    // The smaller ratio fits the whole sprite, and the pivot shares out the rest: a 50 by 50
    // sprite in 200 by 100 has ratios 4 and 2, becomes 100 by 100, and starts 50 in from the left
    // with a pivot of 0.5.
    const Vec2 room = area.Size() / _sprite->size;
    const Vec2 size = _sprite->size * std::min(room.x, room.y);
    const Vec2 corner = area.Min() + (area.Size() - size) * GetRect().Pivot();
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace Engine
