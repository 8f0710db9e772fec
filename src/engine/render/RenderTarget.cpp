/*
 * Draws into renderbuffers that are made on the first bind, and reads them back as a bitmap.
 * Reading resolves the samples into a temporary framebuffer, then turns the rows top down and the
 * colours to straight alpha.
 */
#include "engine/render/RenderTarget.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

// Works on the framebuffer that is bound to GL_FRAMEBUFFER, so the caller binds it first.
void Attach(GlObject& buffer, GLenum attachment, GLenum format, int samples, int width, int height) {
    buffer.Create();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

void Unpremultiply(Bitmap& bitmap) {
    for (Pixel& p : bitmap.Pixels()) {
        if (p.a == 255 || p.a == 0) continue;
        // Colour 64 at alpha 128 becomes 128. The cap catches colours greater than their alpha,
        // which would not fit a byte.
        const auto restored = [&](int c) { return static_cast<uint8_t>(std::min((c * 255 + p.a / 2) / p.a, 255)); };
        p = {restored(p.r), restored(p.g), restored(p.b), p.a};
    }
}

}  // namespace

void RenderTarget::Bind() {
    const bool isNew = _frame.Create();
    glBindFramebuffer(GL_FRAMEBUFFER, _frame.Name());
    if (isNew) Allocate();
}

void RenderTarget::Allocate() {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    const int samples = _samples > 1 ? std::min(_samples, mostSamples) : 0;
    Attach(_color, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, _width, _height);
    Attach(_depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples, _width, _height);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Without this the next bind would find the frame made and skip the allocation.
        _frame.Release();
        throw std::runtime_error(fmt::format("Cannot draw into a picture of {} x {}", _width, _height));
    }
    // The scissor test and the depth mask both limit glClear, so they are reset to wipe
    // everything.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

Bitmap RenderTarget::Read() {
    Bind();
    GlObject resolvedFrame(GlObject::Kind::Framebuffer), resolvedColor(GlObject::Kind::Renderbuffer);
    resolvedFrame.Create();
    glBindFramebuffer(GL_FRAMEBUFFER, resolvedFrame.Name());
    Attach(resolvedColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, _width, _height);
    // Only the read side moves; the resolved frame stays bound for drawing and receives the blit.
    // glReadPixels cannot read a multisampled framebuffer directly.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frame.Name());
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);

    Bitmap bitmap(_width, _height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolvedFrame.Name());
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    // The target is no longer bound after a read; bind it again before drawing more into it.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    bitmap.FlipRows();
    Unpremultiply(bitmap);
    return bitmap;
}

}  // namespace Engine
