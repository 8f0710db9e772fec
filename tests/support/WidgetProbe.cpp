/*
 * Finds what can be pressed and read by walking the active nodes of the world. Each node's
 * rectangle is projected to pixels and cut down to the screen and the clips above it; targets must
 * also win a hit test at some point of what is left, while texts need only be visible. Results are
 * sorted by their middles into rows. The list functions settle the layout first, because
 * everything else reads finished rectangles.
 */
#include "tests/support/WidgetProbe.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <unordered_map>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/controls/Control.h"
#include "engine/widgets/graphics/Masks.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/input/HitTest.h"
#include "engine/widgets/layout/Arranger.h"

namespace Engine::WidgetProbe {
namespace {

/// Widgets whose middles are closer than this share of the screen's height stand in one row.
constexpr float RowTolerance = 0.015f;

template <class T>
struct Placed {
    T item;
    Vec2 middle;
};

// Rectangles that do not meet give a negative size: x from 0 to 10 against 20 to 30 gives a width
// of -10. Further intersections cannot make it positive again, so `ShownArea` tests the size once
// at the end.
Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    const Vec2 size = glm::min(a.Max(), b.Max()) - min;
    return {min.x, min.y, size.x, size.y};
}

// The upright box around the four corners, so a turned widget gets more than it covers. Without a
// camera the world corners are taken as pixels already.
Rect OnScreen(const WidgetRect& rect, const Camera* camera) {
    Vec2 min(std::numeric_limits<float>::max()), max = -min;
    for (const Vec3& corner : rect.WorldCorners()) {
        const Vec2 point = camera ? camera->WorldToScreen(corner) : corner;
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

/// The camera that shows `canvas`, which is null for the overlay; none when nothing does.
std::optional<const Camera*> ViewerOf(const Canvas& canvas) {
    if (!canvas.IsRunning()) return std::nullopt;
    // A null pointer inside the optional, meaning the overlay; callers must test the optional and
    // not the pointer.
    if (canvas.IsSeenBy(nullptr)) return nullptr;
    for (const Camera* camera : Renderer::Current().Cameras()) {
        // Cameras that draw into a target of their own are passed over.
        if (!camera->Target() && canvas.IsSeenBy(camera)) return camera;
    }
    return std::nullopt;
}

/// The part of the node's rectangle that the screen and the clips above it leave, in pixels.
std::optional<Rect> ShownArea(const Node& node) {
    const Canvas* canvas = node.GetAbove<Canvas>();
    const auto camera = canvas && node.GetRect() ? ViewerOf(*canvas) : std::nullopt;
    if (!camera) return std::nullopt;

    Rect area = Intersection(OnScreen(*node.GetRect(), *camera), {0, 0, Screen::Size().x, Screen::Size().y});
    // Starts at the parent: a clip on the node itself does not cut its own rectangle.
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (RunningOn<RectClip>(*above)) area = Intersection(area, OnScreen(*above->GetRect(), *camera));
    }
    // Less than a pixel either way counts as hidden.
    return area.width >= 1 && area.height >= 1 ? std::optional(area) : std::nullopt;
}

/// What each point tried during one look at the screen hits. Nothing moves meanwhile, and a widget and its children
/// often share their rectangle, so most points come again.
class Hits {
public:
    Node* At(Vec2 point) {
        // Packs the exact bits of both coordinates into one key, so only identical points share an
        // answer.
        const std::uint64_t key =
            std::uint64_t(std::bit_cast<std::uint32_t>(point.x)) << 32 | std::bit_cast<std::uint32_t>(point.y);
        const auto [entry, isNew] = _seen.try_emplace(key);
        // A miss is stored as null and is not tried again. The entries are plain pointers, so a
        // `Hits` must not be kept once nodes may have moved or gone.
        if (isNew) entry->second = HitTest(point).node;
        return entry->second;
    }

private:
    std::unordered_map<std::uint64_t, Node*> _seen;
};

/// Tries points of the node's rectangle from the middle outward, then those of its children.
template <class Test>
std::optional<Vec2> FindPoint(const Node& node, Hits& hits, Test reaches) {
    // Up to 25 points, the middle first. For an area 100 by 40 at (200, 300) these begin with
    // (250, 320) and (225, 320). The outer fractions find widgets of which only an edge is
    // uncovered.
    static constexpr float fractions[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
    if (!node.IsActive()) return std::nullopt;
    if (const auto area = ShownArea(node)) {
        for (const float y : fractions) {
            for (const float x : fractions) {
                const Vec2 point = area->Min() + area->Size() * Vec2(x, y);
                if (reaches(hits.At(point))) return point;
            }
        }
    }
    // Runs even when the node has no shown area, since children may lie outside their parent's
    // rectangle.
    for (const Node* child : node.Children()) {
        if (auto point = FindPoint(*child, hits, reaches)) return point;
    }
    return std::nullopt;
}

// Sorts by height, then cuts the list into rows and sorts each from left to right. One comparison
// with a tolerance would not do, as closeness is not transitive and the sort needs a consistent
// order.
template <class T>
std::vector<T> InReadingOrder(std::vector<Placed<T>> placed) {
    std::stable_sort(placed.begin(), placed.end(), [](auto& a, auto& b) { return a.middle.y > b.middle.y; });
    for (auto row = placed.begin(); row != placed.end();) {
        // Measured from the row's highest entry. On a screen 1280 high the tolerance is 19.2, so
        // middles at 1000 and 985 share a row and 975 starts the next. The first entry always
        // belongs to its own row, so the loop moves on.
        const float lowest = row->middle.y - RowTolerance * Screen::Size().y;
        const auto end = std::find_if(row, placed.end(), [&](auto& entry) { return entry.middle.y < lowest; });
        std::stable_sort(row, end, [](auto& a, auto& b) { return a.middle.x < b.middle.x; });
        row = end;
    }
    std::vector<T> items;
    items.reserve(placed.size());
    for (Placed<T>& entry : placed) items.push_back(std::move(entry.item));
    return items;
}

/// False when the node has nothing to operate: no running handler source, or only controls that are switched off.
bool ListHandlers(const Node& node, std::vector<std::string>& names) {
    bool isLive = false;
    for (Component* component : node.Components()) {
        const auto* source = dynamic_cast<const HandlerSource*>(component);
        const auto* control = dynamic_cast<const Control*>(component);
        // Sources that are not controls need only be running.
        if (!source || !component->IsRunning() || (control && !control->IsInteractable())) continue;
        source->ListHandlers(names);
        isLive = true;
    }
    return isLive;
}

void CollectOperable(Node& node, std::vector<Ref<Node>>& found) {
    // An inactive node hides everything below it, so the walk stops here.
    if (!node.IsActive()) return;
    if (std::vector<std::string> handlers; ListHandlers(node, handlers)) found.emplace_back(&node);
    for (Node* child : node.Children()) CollectOperable(*child, found);
}

std::optional<Placed<Target>> Place(Node& node, Hits& hits) {
    std::vector<std::string> handlers;
    if (!node.IsActive() || !ListHandlers(node, handlers)) return std::nullopt;
    // A press goes to the nearest handler at or above the node that was hit. A hit on a label
    // inside a button therefore counts for the button, but a hit on a button inside a larger
    // button does not count for the larger one.
    const auto point = FindPoint(node, hits, [&](Node* hit) { return NearestWith<PressHandler>(hit) == &node; });
    if (!point) return std::nullopt;
    const auto area = ShownArea(node);
    // Sorted by the middle of the shown area, not by the point found. A node reached only through
    // a child may have no area, and then the point serves.
    return Placed<Target>{{&node, std::move(handlers), *point}, area ? area->Center() : *point};
}

void CollectTexts(Node& node, float alpha, std::vector<Placed<ShownText>>& texts) {
    if (!node.IsActive()) return;
    for (Component* component : node.Components()) {
        const auto* widget = dynamic_cast<const Widget*>(component);
        // `alpha` is a copy for this branch: shades of 0.5 on a parent and 0.5 on its child leave
        // 0.25 below, and siblings are unaffected.
        if (widget && widget->IsRunning()) alpha *= widget->Shade().a;
    }
    Text* text = RunningOn<Text>(node);
    if (text && !text->GetText().empty() && alpha * text->GetColor().a > 0) {
        // No hit test here, so texts under other widgets are listed too.
        if (const auto area = ShownArea(node)) {
            texts.push_back({{&node, text->GetText(), text->Layout().clipped, text->MissingGlyphs()}, area->Center()});
        }
    }
    for (Node* child : node.Children()) CollectTexts(*child, alpha, texts);
}

}  // namespace

std::vector<Target> Targets() {
    std::vector<Placed<Target>> targets;
    // Shared by all the nodes of this one look, which spares repeated hit tests.
    Hits hits;
    for (const Ref<Node>& node : Operable())
        if (auto placed = Place(*node, hits)) targets.push_back(std::move(*placed));
    return InReadingOrder(std::move(targets));
}

std::vector<Ref<Node>> Operable() {
    // Pending layout would leave old rectangles; `Targets` relies on this call as well.
    Arranger::SettleAll();
    std::vector<Ref<Node>> found;
    for (Node* root : World::Root().Children()) CollectOperable(*root, found);
    return found;
}

// Does not settle the layout itself, unlike `Targets`.
std::optional<Target> TargetOf(Node& node) {
    Hits hits;
    auto placed = Place(node, hits);
    return placed ? std::optional(std::move(placed->item)) : std::nullopt;
}

std::optional<Vec2> PointOn(const Node& node) {
    Hits hits;
    // Accepts any hit inside the node, whether or not it handles presses; a null hit means that
    // nothing was there.
    return FindPoint(node, hits, [&](Node* hit) { return hit && hit->IsWithin(&node); });
}

std::vector<ShownText> Texts() {
    Arranger::SettleAll();
    std::vector<Placed<ShownText>> texts;
    for (Node* root : World::Root().Children()) CollectTexts(*root, 1, texts);
    return InReadingOrder(std::move(texts));
}

}  // namespace Engine::WidgetProbe
