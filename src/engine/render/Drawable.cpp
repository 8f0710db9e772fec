/*
 * Adds drawables and draw groups to the current renderer when they are enabled and removes them
 * when they are disabled, and settles by the node's layer whether a camera sees a drawable.
 */
#include "engine/render/Drawable.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Engine {

DESCRIBE(Sorted, Component) {
    MEMBERS(_sortingLayer, _sortingOrder);
}
DESCRIBE(Drawable, Sorted) {}
DESCRIBE(DrawGroup, Sorted) {}

bool Drawable::IsSeenBy(const Camera* camera) const {
    return camera && camera->Sees(GetNode().Layer());
}

void Drawable::OnEnabled() {
    Renderer::Current().Add(*this);
}

void Drawable::OnDisabled() {
    Renderer::Current().Remove(*this);
}

void DrawGroup::OnEnabled() {
    Renderer::Current().Add(*this);
}

void DrawGroup::OnDisabled() {
    Renderer::Current().Remove(*this);
}

}  // namespace Engine
