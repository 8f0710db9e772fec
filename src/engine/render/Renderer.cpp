#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "engine/Console.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureLoader.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Preparing.h"

namespace Engine {
namespace {

/// Distances closer together than this count as equal, so that rounding cannot reorder things in one plane.
constexpr float DistanceStep = 1.f / 1024;
/// How far the overlay reaches before and behind the screen, in pixels.
constexpr float OverlayDepth = 10000;

Renderer::Statistics statistics;

/// Null is the window.
void DirectDrawingTo(RenderTarget* target) {
    GlObject::DeleteReleased();
    Preparing::SetTarget(target ? DrawState::Target::Picture : DrawState::Target::Window);
    if (target) {
        target->Bind();
        glViewport(0, 0, target->Width(), target->Height());
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, Screen::Width(), Screen::Height());
    }
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
}

}  // namespace

void Renderer::DrawFrame() {
    Texture::CountFrame();
    PictureLoader::Advance();
    Current().DrawScreen(nullptr);
}

Bitmap Renderer::Capture() {
    const Texture::LevelsAtOnce seenAsDrawn;
    RenderTarget target(Screen::Width(), Screen::Height());
    Current().DrawScreen(&target);
    return target.Read();
}

const Renderer::Statistics& Renderer::Drawn() {
    return statistics;
}

void Renderer::CountDraw(size_t triangles) {
    ++statistics.drawCalls;
    statistics.triangles += triangles;
}

void Renderer::ReleaseContext() {
    Preparing::Stop();
    GlObject::ForgetContext();
}

std::span<Camera* const> Renderer::Cameras() {
    // An insertion sort keeps cameras of one depth in order, and allocates nothing.
    const auto isBelow = [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); };
    for (auto next = _cameras.begin(); next != _cameras.end(); ++next) {
        std::rotate(std::upper_bound(_cameras.begin(), next, *next, isBelow), next, next + 1);
    }
    return _cameras;
}

void Renderer::Wipe(const Color& color) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    _depth = DepthState::Clean;
}

void Renderer::DrawScreen(RenderTarget* target) {
    statistics = {};
    _isStarted = _areSolidsStarted = false;
    DirectDrawingTo(target);
    const auto cameras = Cameras();
    if (cameras.empty() || cameras[0]->_clear != Camera::Clear::Color || cameras[0]->Target()) {
        Wipe(Color::Black());
    }
    for (size_t i = 0; i < _cameras.size(); ++i) {
        if (!_cameras[i]->Target()) DrawCamera(*_cameras[i]);
    }
    const Vec2 size = Screen::Size();
    const Mat4 projection = glm::orthoLH_NO(0.f, size.x, 0.f, size.y, -OverlayDepth, OverlayDepth);
    const View overlay{nullptr, size, Mat4(1), projection, _batcher};
    Gather(overlay);
    DrawGathered(overlay);
    std::swap(_covers, _coversNext);
    _coversNext.clear();
}

void Renderer::Render(const Camera& camera) {
    DirectDrawingTo(camera.Target().get());
    _depth = DepthState::Used;
    _isStarted = _areSolidsStarted = true;
    DrawCamera(camera);
}

void Renderer::DrawCamera(const Camera& camera) {
    const View view{&camera, camera.PixelSize(), camera.ViewMatrix(), camera.ProjectionMatrix(), _batcher};
    Gather(view);
    if (camera._clear == Camera::Clear::Color) Wipe(camera._background);
    if (camera._clear == Camera::Clear::Depth && _depth == DepthState::Used) _depth = DepthState::WipeDue;
    DrawGathered(view);
}

float Renderer::Nearness(float distance) {
    return std::isfinite(distance) ? -std::round(distance / DistanceStep) : 0;
}

void Renderer::Gather(const View& view) {
    _entries.clear();
    for (Drawable* drawable : _drawables) {
        if (drawable->IsSeenBy(view.camera)) _entries.push_back({drawable, {}});
    }
    for (const Entry& entry : _entries) {
        if (entry.drawable) Console::Guard([&] { entry.drawable->Prepare(view); });
    }
    std::erase_if(_entries, [](const Entry& entry) { return !entry.drawable || !entry.drawable->IsRunning(); });

    for (size_t i = 0; i < _entries.size(); ++i) {
        const Drawable& drawable = *_entries[i].drawable;
        const Sorted& place = PlaceOf(drawable);
        const float distance = (view.toView * Vec4(place.GetNode().Position(), 1)).z;
        const float nearness = Nearness(distance);
        _entries[i].key = {place.GetSortingLayer(), place.SortingOrder(),  nearness,
                           drawable.IsSpatial(),    drawable.BlendOrder(), i};
    }
    std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
}

const Sorted& Renderer::PlaceOf(const Drawable& drawable) const {
    if (!drawable.IsSpatial() || _groups.empty()) return drawable.SortsAs();
    for (const Node* node = &drawable.GetNode(); node; node = node->Parent()) {
        for (const DrawGroup* group : _groups) {
            if (&group->GetNode() == node) return *group;
        }
    }
    return drawable.SortsAs();
}

void Renderer::DrawGathered(const View& view) {
    _batcher.Begin(view.projection * view.toView, view.pixelSize);
    const auto isFlat = [](const Entry& entry) { return !entry.drawable->IsSpatial(); };
    for (auto next = _entries.begin() + static_cast<std::ptrdiff_t>(FirstShown(view)); next != _entries.end();) {
        const auto end = isFlat(*next) ? next + 1 : std::find_if(next, _entries.end(), isFlat);
        if (!isFlat(*next)) DrawSolids({next, end}, view);
        for (; next != end; ++next) {
            Console::Guard([&] { next->drawable->Draw(view); });
            if (_batcher.TakeCover() && isFlat(*next)) _coversNext.push_back(next->drawable.Get());
        }
    }
    _batcher.Flush();
    for (const Entry& entry : _entries) {
        if (entry.drawable) Console::Guard([&] { entry.drawable->Finish(view); });
    }
}

/// What a flat thing covers with opaque colour is hidden, so drawing begins with the last that does. Only those that
/// did in the frame before are tried, by rehearsing their drawing.
size_t Renderer::FirstShown(const View& view) {
    for (size_t i = _entries.size(); i-- > 1;) {
        Drawable* drawable = _entries[i].drawable.Get();
        if (drawable->IsSpatial() || std::find(_covers.begin(), _covers.end(), drawable) == _covers.end()) continue;
        _batcher.BeginRehearsal();
        Console::Guard([&] { drawable->Draw(view); });
        _batcher.EndRehearsal();
        if (_batcher.TakeCover()) return i;
    }
    return 0;
}

/// Nearest first and outlines last, so that hidden pixels fail the depth test before they are shaded.
void Renderer::DrawSolids(std::span<const Entry> entries, const View& view) {
    _batcher.Flush();
    // A software renderer starts on the pixels only once it is told to, and meshes take long to set up. So it is told
    // before the first of them, to draw what lies beneath meanwhile, and once their solid parts are set up, to draw
    // those while the outlines are.
    if (!_isStarted && statistics.drawCalls > 0) glFlush();
    _isStarted = true;
    if (std::exchange(_depth, DepthState::Used) == DepthState::WipeDue) {
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    const size_t drawn = statistics.drawCalls;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) entry->drawable->DrawSolid(view);
    if (!_areSolidsStarted && statistics.drawCalls > drawn) {
        glFlush();
        _areSolidsStarted = true;
    }
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) entry->drawable->DrawOutline(view);
}

}  // namespace Engine
