#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

namespace Engine {

class RenderTarget;

/// A half-line; `direction` is one unit long.
struct Ray {
    Vec3 origin, direction;
};

/// Looks along its node's z and draws the nodes of its layers. Running cameras draw in order of rising depth.
///
///     Camera: {orthographic: true, halfHeight: 6.4, layers: [Default, UI], depth: 1, clear: Depth}
class Camera : public Component {
public:
    /// What is wiped before drawing: colour and depth, depth alone, or nothing.
    enum class Clear { Color, Depth, Nothing };

    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(float halfHeight);
    /// `fieldOfView` is the angle from the bottom of the picture to its top.
    void SetPerspective(float fieldOfView);
    float HalfHeight() const { return _halfHeight; }
    float FieldOfView() const { return _fieldOfView; }
    float Near() const { return _near; }
    float Far() const { return _far; }
    void SetRange(float near, float far);

    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    void SetClear(Clear clear, Color background = Color::Black());
    /// Without names it sees every layer.
    void SetLayers(std::vector<std::string> names);
    bool Sees(int layer) const;

    /// Null is the screen. A camera with a target draws only when `Render` is called.
    const std::shared_ptr<RenderTarget>& Target() const { return _target; }
    void SetTarget(std::shared_ptr<RenderTarget> target) { _target = std::move(target); }
    /// Draws now, running or not. Needs the graphics context.
    void Render();

    /// The size of the target, or of the screen.
    Vec2 PixelSize() const;
    /// The width and height of what it sees at `distance`, in world units.
    Vec2 ViewSizeAt(float distance) const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// A screen point is x and y in pixels from the lower left, and z the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    /// Starts in the camera's own plane.
    Ray RayThrough(Vec2 pixel) const;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Renderer;

    bool _orthographic = true;
    float _halfHeight = 6.4f;
    float _fieldOfView = 60;
    float _near = 0.1f, _far = 1000;
    float _depth = 0;
    Clear _clear = Clear::Color;
    Color _background = Color::Black();
    std::vector<std::string> _layers;
    uint32_t _layerMask = ~0u;
    std::shared_ptr<RenderTarget> _target;

    REFLECTED(Camera)
};
DESCRIBE_ENUM(Camera::Clear, Color, Depth, Nothing)

}  // namespace Engine
