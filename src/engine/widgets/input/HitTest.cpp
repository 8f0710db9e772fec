/*
 * Finds the topmost widget under a screen point. The overlay is tried first, then the cameras from
 * last to first, and the first hit ends the search. Within one view, canvases compete by sorting
 * layer, order and nearness, and each is searched from its last child back to its root, so that
 * what is drawn later wins.
 */
#include "engine/widgets/input/HitTest.h"

#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/graphics/Graphic.h"
#include "engine/widgets/input/PointerEvent.h"

namespace Engine {
namespace {

// Filters that are not running have no say; one refusal among the others is enough.
bool PassesFilters(const Node& node, const PointerEvent& at) {
    for (Component* component : node.Components()) {
        auto* filter = component->IsRunning() ? dynamic_cast<HitFilter*>(component) : nullptr;
        if (filter && !filter->AcceptsHit(at)) return false;
    }
    return true;
}

// The search of a branch starts at the canvas node, so filters on its ancestors have to be asked
// separately.
bool PassesFiltersAbove(const Node& node, const PointerEvent& at) {
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (!PassesFilters(*above, at)) return false;
    }
    return true;
}

/// A node with a handler needs no graphic to be hit; but where it has one, disabling that takes it out of reach.
bool IsHit(const Node& node, const PointerEvent& at) {
    if (!node.GetRect()) return false;
    const Graphic* graphic = node.Get<Graphic>();
    if (graphic && !graphic->IsRunning()) return false;

    const auto point = at.LocalPointIn(node);
    if (!point || !(graphic ? graphic->HitArea() : node.GetRect()->Area()).Contains(*point)) return false;
    // A graphic that takes no hits can still be hit when a press or drag handler runs on its node.
    return (graphic && graphic->TakesHits()) || RunningOn<PressHandler>(node) || RunningOn<DragHandler>(node);
}

Node* HitInBranch(Node& node, const PointerEvent& at) {
    // A refusal here rules out the whole branch, children included.
    if (!PassesFilters(node, at)) return nullptr;
    for (auto child = node.Children().rbegin(); child != node.Children().rend(); ++child) {
        // A nested canvas is skipped because `HitThrough` visits it by itself, with its own
        // sorting order.
        if (!(*child)->IsActive() || (*child)->Get<Canvas>()) continue;
        if (Node* hit = HitInBranch(**child, at)) return hit;
    }
    return IsHit(node, at) ? &node : nullptr;
}

Node* HitThrough(Camera* camera, Vec2 screenPoint) {
    const PointerEvent at{.position = screenPoint, .camera = camera};
    Node* topmost = nullptr;
    std::tuple<SortingLayer, int, float> topmostOrder;
    for (Canvas* canvas : Canvas::All()) {
        if (!canvas->IsSeenBy(camera)) continue;
        Node& node = canvas->GetNode();
        const float distance = camera ? camera->WorldToScreen(node.Position()).z : node.Position().z;
        const std::tuple order(canvas->GetSortingLayer(), canvas->SortingOrder(), Renderer::Nearness(distance));
        // `topmostOrder` means something only once `topmost` is set. On equal orders the later
        // canvas wins, as only a lower one is skipped.
        if ((topmost && order < topmostOrder) || !PassesFiltersAbove(node, at)) continue;
        if (Node* hit = HitInBranch(node, at)) {
            topmost = hit;
            topmostOrder = order;
        }
    }
    return topmost;
}

}  // namespace

Hit HitTest(Vec2 screenPoint) {
    if (Node* node = HitThrough(nullptr, screenPoint)) return {node};
    const auto cameras = Renderer::Current().Cameras();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        // A camera that draws into a target is not what the screen point looks through.
        if ((*camera)->Target()) continue;
        if (Node* node = HitThrough(*camera, screenPoint)) return {node, *camera};
    }
    return {};
}

}  // namespace Engine
