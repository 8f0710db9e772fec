#pragma once

#include <glm/glm.hpp>

namespace Platform {

class Input;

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
};

}  // namespace Platform
