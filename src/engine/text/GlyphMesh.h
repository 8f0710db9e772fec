#pragma once

#include <memory>
#include <vector>

#include "engine/render/Batcher.h"

namespace Engine {

struct TextLayout;

/// The quads of a laid-out text, drawn finely enough for the size at which it is shown.
class GlyphMesh {
public:
    /// The pixels of an em at which to draw text that is `pixelsOnScreen` high. It changes in steps, so that a text
    /// that grows or shrinks is drawn anew only a few times.
    static int RasterSize(float pixelsOnScreen);

    /// `outline` grows the glyphs by that many units all round.
    void Build(const TextLayout& layout, int rasterSize, float outline);
    void Draw(Batcher& batcher, const Mat4& toWorld, const Color& color) const;

private:
    struct Part {
        std::shared_ptr<Texture> sheet;
        std::vector<QuadVertex> quads;
    };

    std::vector<QuadVertex>& QuadsOn(const std::shared_ptr<Texture>& sheet);

    std::vector<Part> _parts;
};

}  // namespace Engine
