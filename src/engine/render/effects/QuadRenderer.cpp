/*
 * Gives quads in space their paint, their camera and their place in the drawing order, taken from
 * the nearest canvas above where there is one. That canvas is looked up afresh on each call, so
 * moving a node needs no notice.
 */
#include "engine/render/effects/QuadRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/reflect/Describe.h"

namespace Engine {

DESCRIBE(QuadRenderer, Drawable) {
    MEMBERS(_color, _additive);
}

const Drawable* QuadRenderer::CanvasAbove() const {
    for (const Node* node = GetNode().Parent(); node; node = node->Parent()) {
        if (const auto* drawable = node->Get<Drawable>(); drawable && !drawable->IsSpatial()) return drawable;
    }
    return nullptr;
}

bool QuadRenderer::IsSeenBy(const Camera* camera) const {
    const Drawable* canvas = CanvasAbove();
    return canvas ? canvas->IsRunning() && canvas->IsSeenBy(camera) : Drawable::IsSeenBy(camera);
}

const Sorted& QuadRenderer::SortsAs() const {
    const Drawable* canvas = CanvasAbove();
    return canvas && GetSortingLayer() == SortingLayer::Default && SortingOrder() == 0 ? *canvas : *this;
}

Paint QuadRenderer::PaintWith(const Texture* texture) const {
    Paint paint{texture, _color, _additive, !CanvasAbove()};
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        // Alphas multiply, the node's own group included: two groups at 0.5 leave 0.25.
        if (const auto* group = node->Get<Fadable>()) paint.tint.a *= group->Alpha();
    }
    return paint;
}

Mat4 QuadRenderer::FacingMatrix(const View& view) const {
    // The transpose of a pure rotation is its inverse, so this undoes the view's turning.
    Mat4 facing = glm::scale(Mat4(glm::transpose(glm::mat3(view.toView))), GetNode().WorldScale());
    facing[3] = GetNode().WorldMatrix()[3];
    return facing;
}

}  // namespace Engine
