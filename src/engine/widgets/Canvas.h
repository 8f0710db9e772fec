#pragma once

#include <span>

#include "engine/render/Drawable.h"

namespace Engine {

/// Draws the widgets on its node and below it, in tree order.
///
/// The topmost canvas of a branch fills the view of its camera, `distance` in front of it, and sets its own rectangle
/// and scale to do so; without a camera it lies over the whole screen. One that is `inWorld` stays where it is put.
/// A canvas below another stays in that one's layout, clips and groups, but is sorted by itself and may name a camera
/// of its own.
class Canvas : public Drawable {
public:
    /// The running canvases, in the order they were enabled.
    static std::span<Canvas* const> All();
    /// Fits every canvas to the screen. The world does so before input and before drawing.
    static void FitAll();

    /// Its own, else that of the canvas above; null for none.
    Camera* GetCamera() const;
    void SetCamera(Camera* camera);
    float Distance() const { return _distance; }
    void SetDistance(float distance);
    /// The topmost canvas of its branch, which may be itself.
    Canvas& Root();
    /// Takes up the present size of the screen, and the place of the camera.
    void Fit();

    bool IsSeenBy(const Camera* camera) const override;
    void Prepare(const View& view) override;
    void Draw(const View& view) override;
    void Finish(const View& view) override;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Canvas* Above() const;
    void FitTo(Vec2 pixelSize);

    Ref<Camera> _camera;
    float _distance = 100;
    bool _inWorld = false;

    REFLECTED(Canvas)
};

}  // namespace Engine
