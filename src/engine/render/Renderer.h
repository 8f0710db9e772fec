#pragma once

#include <span>
#include <tuple>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/Drawable.h"
#include "engine/scene/World.h"

namespace Engine {

class RenderTarget;

/// Knows the running cameras and drawables, and draws them in order. Only drawing needs the graphics context.
class Renderer : public System {
public:
    struct Statistics {
        size_t drawCalls = 0, triangles = 0;
    };

    /// Draws every camera, and the overlay, into the window.
    static void DrawFrame();
    /// The same picture, drawn off screen.
    static Bitmap Capture();
    /// Since the last frame or capture began.
    static const Statistics& Drawn();
    /// For a program that goes on after its graphics context: all is sent again to the next one.
    static void ReleaseContext();

    static Renderer& Current() { return World::Use<Renderer>(); }
    /// In the order they draw.
    std::span<Camera* const> Cameras();

    /// A distance from the camera as it counts in the order of drawing: higher is later, and rounding errors are level.
    static float Nearness(float distance);

    // For cameras and drawables.
    void Add(Camera& camera) { _cameras.push_back(&camera); }
    void Remove(Camera& camera) { std::erase(_cameras, &camera); }
    void Add(DrawGroup& group) { _groups.push_back(&group); }
    void Remove(DrawGroup& group) { std::erase(_groups, &group); }
    void Add(Drawable& drawable) { _drawables.push_back(&drawable); }
    void Remove(Drawable& drawable) { std::erase(_drawables, &drawable); }
    void Render(const Camera& camera);
    static void CountDraw(size_t triangles);

private:
    struct Entry {
        Ref<Drawable> drawable;
        /// Layer, order, nearness, whether spatial, blend order, and the order of enabling.
        std::tuple<SortingLayer, int, float, bool, int, size_t> key;
    };

    /// Wiping depth is not free, so a camera's wish for it is put off until something spatial is drawn.
    enum class DepthState { Clean, Used, WipeDue };

    void Wipe(const Color& color);
    void DrawScreen(RenderTarget* target);
    void DrawCamera(const Camera& camera);
    void DrawGathered(const View& view);
    size_t FirstShown(const View& view);
    void Gather(const View& view);
    const Sorted& PlaceOf(const Drawable& drawable) const;
    void DrawSolids(std::span<const Entry> entries, const View& view);

    std::vector<Camera*> _cameras;
    std::vector<DrawGroup*> _groups;
    std::vector<Drawable*> _drawables;
    std::vector<Entry> _entries;
    /// The flat things that covered their view in opaque colour in the frame before, and those that do in this one.
    std::vector<const Drawable*> _covers, _coversNext;
    Batcher _batcher;
    DepthState _depth = DepthState::Used;
    /// Whether the screen's picture has been handed over to be drawn in part, before the meshes and after the first
    /// solid parts.
    bool _isStarted = false, _areSolidsStarted = false;
};

}  // namespace Engine
