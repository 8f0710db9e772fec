/*
 * Builds the shape's mesh once, on creation, from the inherited recipe and an adjusted surface.
 */
#include "engine/render/model/ShapeRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Texture.h"

namespace Engine {

DESCRIBE_RECORD(Surface) {
    MEMBERS(shading, transparency, color, texture, tiling, doubleSided, shade, rim, gloss, softEdge, outline,
            outlineColor, order);
}
DESCRIBE(ShapeRenderer, MeshRenderer) {
    MEMBERS(shape, size, taper, segments, from, to, _surface);
}

void ShapeRenderer::OnCreated() {
    // A copy, so the described `_surface` stays as the scene gave it.
    Surface surface = _surface;
    if (std::min({from.a, to.a, surface.color.a}) < 1) surface.transparency = Transparency::Blended;
    // Tiling can take coordinates past 1, where the texture must repeat.
    if (surface.texture && surface.tiling != Vec2(1)) surface.texture->SetRepeats(true);
    _mesh = BuildShape(*this, surface);
}

}  // namespace Engine
