#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/Drawable.h"
#include "engine/tween/Tintable.h"

namespace Engine {

/// The base of what draws sprites in space. Below a canvas it belongs to that: it has the canvas's camera, fades with
/// the groups above it and, unless it is given a sorting layer or order, is drawn right after the canvas.
class QuadRenderer : public Drawable, public Tintable {
public:
    Color GetColor() const override { return _color; }
    void SetColor(const Color& color) override { _color = color; }

    bool IsSpatial() const override { return true; }
    bool IsSeenBy(const Camera* camera) const override;
    const Sorted& SortsAs() const override;

protected:
    Paint PaintWith(const Texture* texture) const;
    /// The node's place and scale, turned to face the view.
    Mat4 FacingMatrix(const View& view) const;

private:
    const Drawable* CanvasAbove() const;

    Color _color;
    bool _additive = false;

    REFLECTED(QuadRenderer)
};

}  // namespace Engine
