#pragma once

#include <glm/glm.hpp>
#include <memory>

namespace Platform {

class Input;

/// A second OpenGL ES 3 context of the window's kind, on a hidden surface of the same kind, for one other thread. It
/// shares nothing with the window's context; what the driver builds for it lands in the driver's cache, where the
/// window's context finds it.
class SideContext {
public:
    virtual ~SideContext() = default;
    /// On the thread that draws with it, before it draws, the first time making the context there; false when the
    /// driver refuses.
    virtual bool MakeCurrent() = 0;
    /// On the same thread, once it is done.
    virtual void Release() = 0;
};

/// The screen. While it lives, its OpenGL ES 3 context is current on the main thread; framebuffer 0 has colour,
/// depth and stencil and, where the driver allows, four samples.
class Window {
public:
    /// A rectangle in pixels from the bottom left.
    struct Area {
        glm::ivec2 origin;
        glm::ivec2 size;
    };

    virtual ~Window() = default;

    /// In pixels. It changes when the player resizes the window.
    virtual glm::ivec2 Size() const = 0;
    virtual float DotsPerInch() const = 0;
    /// The part that no notch or system bar covers.
    virtual Area SafeArea() const { return {{0, 0}, Size()}; }

    /// Shows what was drawn into framebuffer 0.
    virtual void Present() = 0;
    virtual void SetSleepAllowed(bool allowed) = 0;

    /// Text events arrive only between these two. The input method opens beside `field`.
    virtual void BeginTextInput(Area field) = 0;
    virtual void EndTextInput() = 0;

    /// Moves what the player did into `input`. False once the player has closed the window.
    virtual bool Pump(Input& input) = 0;

    /// On the main thread, which keeps the window's context current. Null where there can be none.
    virtual std::unique_ptr<SideContext> OpenSideContext() { return nullptr; }
};

}  // namespace Platform
