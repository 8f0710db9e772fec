/*
 * Carries a pointer's screen position into a node's plane, and from there into the world.
 */
#include "engine/widgets/input/PointerEvent.h"

#include "engine/render/Camera.h"
#include "engine/scene/Event.h"

namespace Engine {

// Solves origin + s * direction = translation + x * axisX + y * axisY for x, y and s. A
// determinant near zero means that the ray runs along the plane or the node is scaled flat.
std::optional<Vec2> PointerEvent::LocalPointIn(const Node& node) const {
    const Ray ray = camera ? camera->RayThrough(position) : Ray{Vec3(position, 0), {0, 0, 1}};
    const Mat4& toWorld = node.WorldMatrix();
    const glm::mat3 axes(Vec3(toWorld[0]), Vec3(toWorld[1]), -ray.direction);
    if (std::abs(glm::determinant(axes)) < 1e-12f) return std::nullopt;

    // x and y in the node's plane, and the way along the ray.
    const Vec3 solution = glm::inverse(axes) * (ray.origin - Vec3(toWorld[3]));
    // A camera cannot hit what lies behind it; the overlay accepts any depth.
    if (camera && solution.z < 0) return std::nullopt;
    return Vec2(solution);
}

std::optional<Vec3> PointerEvent::WorldPointOn(const Node& node) const {
    const auto local = LocalPointIn(node);
    return local ? std::optional(node.ToWorld(Vec3(*local, 0))) : std::nullopt;
}

void HandlerSource::ListBindings(const BoundEvent& event, std::vector<std::string>& names) {
    for (const Binding& binding : event.Bindings()) {
        if (binding.target) names.push_back(binding.Name());
    }
}

}  // namespace Engine
