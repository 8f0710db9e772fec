#include "studio/stage/DecorationItemCreatePosition.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "avatar/MainSceneAvatarController.h"
#include "engine/anim/SpringCollider.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/WidgetRect.h"
#include "engine/widgets/Canvas.h"
#include "studio/stage/DecorationUIItemController.h"

namespace Lumo {

DESCRIBE(DecorationItemCreatePosition, CommonBehaviour) {
    MEMBERS(_createDefaultPosition, _coveringRects, _createStep);
}

namespace {

/// What counts against a place: each rectangle, in the stage's units, by its weight for each unit it shares.
struct Obstacle {
    Rect area;
    float weight;
};

/// A share of the interface hides a place; the face is left free while any other place is; over the doll's body an
/// item is better than over another item.
constexpr float InterfaceWeight = 1e6f, FaceWeight = 1e3f, ItemWeight = 1, BodyWeight = 0.5f;
/// Of the face's width, on each side.
constexpr float BodyHalfWidth = 1.6f;

const Camera* CameraOf(const Node& node) {
    const auto* canvas = node.GetAbove<Canvas>();
    return canvas ? canvas->GetCamera() : nullptr;
}

/// Takes points seen by one camera to where the stage shows them, through the screen.
class StageView {
public:
    explicit StageView(const Node& stage)
        : _stage(stage), _camera(CameraOf(stage)), _depth(_camera ? _camera->WorldToScreen(stage.Position()).z : 0) {}

    Vec2 FromScreen(Vec2 pixel) const {
        return _stage.ToLocal(_camera ? _camera->ScreenToWorld({pixel, _depth}) : Vec3(pixel, 0));
    }
    Vec2 FromWorld(Vec3 world, const Camera* seenBy) const {
        return FromScreen(seenBy ? Vec2(seenBy->WorldToScreen(world)) : Vec2(world));
    }
    Rect Bounds(std::span<const Vec2> points) const {
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const Vec2& point : points) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    Rect Of(const WidgetRect& rect) const {
        const Camera* camera = CameraOf(rect.GetNode());
        std::vector<Vec2> corners;
        for (const Vec3& corner : rect.WorldCorners()) corners.push_back(FromWorld(corner, camera));
        return Bounds(corners);
    }
    Rect Screen() const {
        const Vec2 corners[] = {FromScreen({0, 0}), FromScreen(Engine::Screen::Size())};
        return Bounds(corners);
    }

private:
    const Node& _stage;
    const Camera* _camera;
    float _depth;
};

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.Min(), b.Min()), high = glm::min(a.Max(), b.Max());
    return {low.x, low.y, std::max(high.x - low.x, 0.f), std::max(high.y - low.y, 0.f)};
}

float Gap(const Rect& a, const Rect& b) {
    const Vec2 apart = glm::max(glm::max(a.Min() - b.Max(), b.Min() - a.Max()), Vec2(0));
    return glm::length(apart);
}

/// The ball of the doll's head, and her or his body below it down to the feet.
void AddDoll(const StageView& view, std::vector<Obstacle>& obstacles) {
    const auto avatars = MainSceneAvatarController::Instance();
    const AvatarController* doll = avatars ? avatars->Avatar() : nullptr;
    Node* head = doll && doll->GetNode().IsActive() ? doll->HeadBoneTransform() : nullptr;
    Node* ball = head ? head->Find("HeadCollider") : nullptr;
    const auto* shape = ball ? ball->Get<SpringCollider>() : nullptr;
    if (!shape) return;

    const Camera* camera = CameraOf(doll->GetNode());
    const Vec2 centre = view.FromWorld(ball->Position(), camera);
    const float radius = glm::length(view.FromWorld(ball->ToWorld({shape->GetShape().radius, 0, 0}), camera) - centre);
    const Rect face{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
    const Vec2 feet = view.FromWorld(doll->GetNode().Position(), camera);
    const float halfWidth = radius * BodyHalfWidth;
    obstacles.push_back({face, FaceWeight});
    obstacles.push_back({{centre.x - halfWidth, feet.y, 2 * halfWidth, std::max(face.y - feet.y, 0.f)}, BodyWeight});
}

bool WantsRoom(const Obstacle& obstacle) {
    return obstacle.weight < InterfaceWeight;
}

std::vector<Obstacle> Obstacles(const StageView& view, std::span<const Ref<WidgetRect>> covering,
                                std::span<const Ref<DecorationUIItemController>> placed) {
    std::vector<Obstacle> obstacles;
    for (const auto& rect : covering)
        if (rect && rect->GetNode().IsActive()) obstacles.push_back({view.Of(*rect), InterfaceWeight});
    AddDoll(view, obstacles);
    for (const auto& other : placed)
        if (other && other->GetNode().IsActive()) obstacles.push_back({view.Of(other->PictureRect()), ItemWeight});
    return obstacles;
}

/// The best centre for a rectangle of `size` within `open`, tried at every `step` units. Among the places of least
/// cost the one with the most room around it wins, and among those the one nearest to `preferred`.
Vec2 LeastCovering(Vec2 size, const Rect& open, std::span<const Obstacle> obstacles, Vec2 preferred, float step) {
    struct Place {
        Vec2 centre;
        float cost, room, distance;
        /// Costs within a unit of area are the same.
        bool operator<(const Place& other) const {
            if (std::abs(cost - other.cost) >= 1) return cost < other.cost;
            if (room != other.room) return room > other.room;
            return distance < other.distance;
        }
    };
    const Vec2 half = size / 2.f;
    const Vec2 low = open.Min() + half, high = glm::max(open.Max() - half, low);
    // Beyond this much room around it an item is as well placed as anywhere.
    const float enough = std::min(size.x, size.y) / 2;
    step = std::max(step, 1.f);
    // The places line up with the preferred one, so that it is among them when it lies within.
    const Vec2 first = preferred - glm::floor((preferred - low) / step) * step;

    std::optional<Place> best;
    for (float y = first.y; y <= high.y; y += step) {
        for (float x = first.x; x <= high.x; x += step) {
            const Rect area{x - half.x, y - half.y, size.x, size.y};
            Place place{{x, y}, 0, enough, glm::distance(Vec2(x, y), preferred)};
            for (const Obstacle& obstacle : obstacles) {
                const Rect shared = Intersection(area, obstacle.area);
                place.cost += shared.width * shared.height * obstacle.weight;
                if (WantsRoom(obstacle)) place.room = std::min(place.room, Gap(area, obstacle.area));
            }
            if (!best || place < *best) best = place;
        }
    }
    return best ? best->centre : preferred;
}

}  // namespace

Vec3 DecorationItemCreatePosition::NetxtPosition(const DecorationUIItemController& item, const Node& stage,
                                                 std::span<const Ref<DecorationUIItemController>> placed) const {
    const StageView view(stage);
    const auto* stageRect = stage.Get<WidgetRect>();
    const Rect open = stageRect ? Intersection(view.Screen(), stageRect->Area()) : view.Screen();
    const Vec2 size = view.Of(item.PictureRect()).Size();
    const Vec2 centre =
        LeastCovering(size, open, Obstacles(view, _coveringRects, placed), _createDefaultPosition, _createStep);
    return {centre, _createDefaultPosition.z};
}

}  // namespace Lumo
