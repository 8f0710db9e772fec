#pragma once

#include <memory>
#include <vector>

#include "engine/render/effects/QuadRenderer.h"

namespace Engine {

struct Sprite;

/// One sprite standing in space: an audience, a glow, a shadow under the feet.
///
///     SpriteRenderer: {sprite: runway/audience, size: [6, 1.5], pivot: [0.5, 0], facesCamera: true}
///
/// A picture that narrows upward, such as a beam of light, may say so with `taper`, the share of its width that its top
/// edge keeps: the clear corners beside the beam then cost nothing to draw.
class SpriteRenderer : public QuadRenderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    /// In the node's units. Zero is the sprite's own size, at 100 canvas units to one.
    void SetSize(Vec2 size) { _size = size; }

    void Draw(const View& view) override;

private:
    std::shared_ptr<Sprite> _sprite;
    Vec2 _size;
    Vec2 _pivot{0.5f};
    bool _facesCamera = false;
    /// 1 is the whole rectangle. The corners cut away must be transparent.
    float _taper = 1;
    std::vector<QuadVertex> _quad;

    REFLECTED(SpriteRenderer)
};

}  // namespace Engine
