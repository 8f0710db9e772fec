#pragma once

#include <memory>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/widgets/graphics/Graphic.h"

namespace Engine {

/// Shows a whole texture, or a window of it: a photograph or a capture.
class Picture : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    /// In fractions of the texture, from its lower left.
    const Rect& Window() const { return _window; }
    void SetWindow(const Rect& window) { _window = window; }
    /// Gives the rectangle one unit for each pixel of the window.
    void SizeToTexture();

    void Draw(const WidgetPainter& painter) override;

private:
    std::shared_ptr<Texture> _texture;
    Rect _window{0, 0, 1, 1};
    std::vector<QuadVertex> _quad;

    REFLECTED(Picture)
};

}  // namespace Engine
