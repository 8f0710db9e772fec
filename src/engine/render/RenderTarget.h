#pragma once

#include "engine/Census.h"
#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlObject.h"

namespace Engine {

/// An off-screen picture that cameras draw into, with depth and multisampling. It starts transparent.
class RenderTarget : public Counted<RenderTarget> {
public:
    RenderTarget(int width, int height, int samples = 4) : _width(width), _height(height), _samples(samples) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// What has been drawn so far.
    Bitmap Read();

    /// For the renderer: directs drawing here. Throws when the device cannot make a target of this size.
    void Bind();

private:
    void Allocate();

    int _width, _height, _samples;
    GlObject _frame{GlObject::Kind::Framebuffer};
    GlObject _color{GlObject::Kind::Renderbuffer}, _depth{GlObject::Kind::Renderbuffer};
};

}  // namespace Engine
