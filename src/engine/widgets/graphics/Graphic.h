#pragma once

#include "engine/tween/Tintable.h"
#include "engine/widgets/Widget.h"

namespace Engine {

/// A widget that shows something in its rectangle. Pointers pass through it unless `hit` is set, its node has a
/// press or drag handler, or it is a control's `graphic`.
class Graphic : public Widget, public Tintable {
public:
    Color GetColor() const override { return _color; }
    void SetColor(const Color& color) override { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    bool TakesHits() const { return _hit; }
    void SetTakesHits(bool takesHits) { _hit = takesHits; }
    /// The rectangle, grown by `hitPadding` all round.
    Rect HitArea() const;

protected:
    Color _color;

private:
    bool _hit = false;
    float _hitPadding = 0;

    REFLECTED(Graphic)
};

}  // namespace Engine
