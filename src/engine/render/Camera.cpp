/*
 * Turns a camera's settings and its node's place into matrices, and converts between world and
 * screen points. The projection and both conversions rest on the view size at a distance, so they
 * agree with each other. The camera is known to the renderer while it is enabled, and can also be
 * drawn on demand.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/reflect/Describe.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace Engine {

DESCRIBE(Camera, Component) {
    MEMBERS(_orthographic, _halfHeight, _fieldOfView, _near, _far, _depth, _clear, _background, _layers);
}

void Camera::OnCreated() {
    // The mask is not among the described members, so it is built here from the layer names.
    SetLayers(_layers);
}

void Camera::OnEnabled() {
    Renderer::Current().Add(*this);
}

void Camera::OnDisabled() {
    Renderer::Current().Remove(*this);
}

void Camera::SetOrthographic(float halfHeight) {
    _orthographic = true;
    _halfHeight = halfHeight;
}

void Camera::SetPerspective(float fieldOfView) {
    _orthographic = false;
    _fieldOfView = fieldOfView;
}

void Camera::SetRange(float near, float far) {
    _near = near;
    _far = far;
}

void Camera::SetClear(Clear clear, Color background) {
    _clear = clear;
    _background = background;
}

void Camera::SetLayers(std::vector<std::string> names) {
    _layers = std::move(names);
    _layerMask = _layers.empty() ? ~0u : 0;
    for (const std::string& name : _layers) _layerMask |= 1u << Layers::Index(name);
}

bool Camera::Sees(int layer) const {
    // The range is checked first, since a shift by a negative number or by 32 and more is
    // undefined.
    return layer >= 0 && layer < 32 && (_layerMask >> layer & 1);
}

void Camera::Render() {
    // What a camera draws into a target is kept as a picture.
    const Texture::LevelsAtOnce seenAsDrawn;
    Renderer::Current().Render(*this);
}

Vec2 Camera::PixelSize() const {
    return _target ? Vec2(_target->Width(), _target->Height()) : Screen::Size();
}

Vec2 Camera::ViewSizeAt(float distance) const {
    // Orthographic views ignore the distance. At 60 degrees and distance 10 the half height is
    // 5.77, so a 1920 x 1080 picture sees about 20.5 x 11.5 units.
    const float halfHeight = _orthographic ? _halfHeight : distance * std::tan(glm::radians(_fieldOfView / 2));
    const Vec2 pixels = PixelSize();
    return Vec2(pixels.x / pixels.y, 1) * (2 * halfHeight);
}

Mat4 Camera::ViewMatrix() const {
    // The inverse of the node's placement: points are moved first, then turned back. The node's
    // scale plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetNode().Rotation())), -GetNode().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = ViewSizeAt(_near) / 2.f;
    return _orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _near, _far)
                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, _near, _far);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 seen = glm::conjugate(GetNode().Rotation()) * (world - GetNode().Position());
    const Vec2 view = ViewSizeAt(seen.z);
    // In perspective the view has no size at distance 0, so such a point lands in the middle
    // instead of dividing by zero.
    return {((view.y == 0 ? Vec2(0) : Vec2(seen) / view) + 0.5f) * PixelSize(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    const Vec3 seen((Vec2(screen) / PixelSize() - 0.5f) * ViewSizeAt(screen.z), screen.z);
    return GetNode().Position() + GetNode().Rotation() * seen;
}

Ray Camera::RayThrough(Vec2 pixel) const {
    const Vec3 origin = ScreenToWorld({pixel, 0});
    if (_orthographic) return {origin, GetNode().Forward()};
    // The perspective origin is the camera's own position, as the view there shrinks to a point.
    return {origin, glm::normalize(ScreenToWorld({pixel, _far}) - origin)};
}

}  // namespace Engine
