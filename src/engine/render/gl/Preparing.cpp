#include "engine/render/gl/Preparing.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <map>
#include <set>

#include "engine/Console.h"
#include "engine/Math.h"
#include "engine/render/gl/GlObject.h"

namespace Engine {

std::vector<int> DrawState::Units() const {
    if (family == Shader::Family::Quad) {
        std::vector<int> units(std::popcount(features & 0xFu));
        for (size_t i = 0; i < units.size(); ++i) units[i] = static_cast<int>(i);
        return units;
    }
    std::vector<int> units;
    if (features & Shader::Texture0) units.push_back(0);
    if (features & Shader::SkinMask) units.push_back(1);
    return units;
}

namespace {

using Clock = std::chrono::steady_clock;

/// The same layouts as the batcher's and the meshes' vertices, so that the driver's vertex stage matches too.
struct QuadCorner {
    Vec4 position;
    Vec2 uv;
    uint8_t color[4];
    float slot;
};
struct MeshPoint {
    Vec3 position, normal;
};
struct MeshDetail {
    Vec2 uv;
    uint8_t color[4];
    uint8_t skin, outline;
};

/// What the window's context draws the states with, with the programs that the game draws with. Its names are
/// dropped unused when the context goes.
class Stage {
public:
    void Draw(const DrawState& state) {
        if (state.target == DrawState::Target::Picture) {
            BindPicture();
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        // One pixel in the corner, which the frame's own wiping covers.
        glViewport(0, 0, 4, 4);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 1, 1);
        glDisable(GL_DITHER);
        Shader::Use(state.family, state.features);
        for (const int unit : state.Units()) BindSlot(unit, state.slots[unit]);
        SetState(state);
        const bool isQuad = state.family == Shader::Family::Quad;
        BindVertices(isQuad);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
        Reset();
    }

    /// The names are gone with the context.
    void Forget() { *this = Stage(); }

private:
    /// Of the same formats and samples as a render target's.
    void BindPicture() {
        if (_frame) return glBindFramebuffer(GL_FRAMEBUFFER, _frame);
        glGenFramebuffers(1, &_frame);
        glBindFramebuffer(GL_FRAMEBUFFER, _frame);
        glGenRenderbuffers(2, _pictureBuffers);
        GLint mostSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
        const int samples = std::min(4, mostSamples);
        const std::pair<GLenum, GLenum> attachments[] = {{GL_COLOR_ATTACHMENT0, GL_RGBA8},
                                                         {GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8}};
        for (int i = 0; i < 2; ++i) {
            glBindRenderbuffer(GL_RENDERBUFFER, _pictureBuffers[i]);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, attachments[i].second, 4, 4);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachments[i].first, GL_RENDERBUFFER, _pictureBuffers[i]);
        }
    }

    /// As a picture of that kind is sent and sampled.
    void BindSlot(int unit, const DrawState::Slot& slot) {
        glActiveTexture(GL_TEXTURE0 + unit);
        GLuint& texture = _textures[slot];
        if (!texture) {
            glGenTextures(1, &texture);
            glBindTexture(GL_TEXTURE_2D, texture);
            const int side = slot.powerOfTwo ? 4 : 3;
            const std::vector<uint8_t> pixels(static_cast<size_t>(side) * side * 4, 255);
            if (slot.coverage) {
                glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side, side, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
                for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
                    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
                }
            } else {
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, slot.levels ? 1000 : 0);
                if (slot.levels) glGenerateMipmap(GL_TEXTURE_2D);
            }
        }
        glBindTexture(GL_TEXTURE_2D, texture);
        const std::pair sampling(slot.repeats, slot.reduced);
        GLuint& sampler = _samplers[sampling];
        if (!sampler) {
            glGenSamplers(1, &sampler);
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, slot.reduced ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, slot.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, slot.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
        glBindSampler(unit, sampler);
    }

    static void SetState(const DrawState& state) {
        const auto turn = [](GLenum switchName, bool on) { on ? glEnable(switchName) : glDisable(switchName); };
        turn(GL_BLEND, state.blend);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        turn(GL_DEPTH_TEST, state.depthTest);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(state.depthWrite);
        turn(GL_CULL_FACE, state.cull != DrawState::Cull::None);
        glCullFace(state.cull == DrawState::Cull::Front ? GL_FRONT : GL_BACK);
        turn(GL_STENCIL_TEST, state.stencil != DrawState::Stencil::Off);
        const bool writesStencil =
            state.stencil == DrawState::Stencil::Raise || state.stencil == DrawState::Stencil::Lower;
        glStencilFunc(GL_EQUAL, 0, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP,
                    state.stencil == DrawState::Stencil::Raise   ? GL_INCR
                    : state.stencil == DrawState::Stencil::Lower ? GL_DECR
                                                                 : GL_KEEP);
        glColorMask(!writesStencil, !writesStencil, !writesStencil, !writesStencil);
        turn(GL_SAMPLE_ALPHA_TO_COVERAGE, state.stencil == DrawState::Stencil::Raise);
    }

    static void Reset() {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glBindVertexArray(0);
    }

    /// A square over the corner pixel, in either layout.
    void BindVertices(bool isQuad) {
        GLuint& array = _vertexArrays[isQuad ? 0 : 1];
        if (array) return glBindVertexArray(array);
        glGenVertexArrays(1, &array);
        glBindVertexArray(array);
        GLuint* buffers = &_buffers[isQuad ? 0 : 2];
        glGenBuffers(isQuad ? 2 : 3, buffers);
        const Vec2 corners[] = {{-1, -1}, {-1, 0}, {0, 0}, {0, -1}};
        if (isQuad) {
            QuadCorner quad[4];
            for (int i = 0; i < 4; ++i) quad[i] = {Vec4(corners[i], 0, 1), corners[i], {255, 255, 255, 255}, 0};
            glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
            glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
            DescribeAttribute(0, 4, AttributeType::Float, sizeof(QuadCorner), offsetof(QuadCorner, position));
            DescribeAttribute(1, 2, AttributeType::Float, sizeof(QuadCorner), offsetof(QuadCorner, uv));
            DescribeAttribute(2, 4, AttributeType::Byte, sizeof(QuadCorner), offsetof(QuadCorner, color));
            DescribeAttribute(3, 1, AttributeType::Float, sizeof(QuadCorner), offsetof(QuadCorner, slot));
        } else {
            MeshPoint points[4];
            MeshDetail details[4];
            for (int i = 0; i < 4; ++i) {
                points[i] = {Vec3(corners[i], 0.5f), {0, 0, -1}};
                details[i] = {corners[i], {255, 255, 255, 255}, 0, 255};
            }
            glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
            glBufferData(GL_ARRAY_BUFFER, sizeof points, points, GL_STATIC_DRAW);
            DescribeAttribute(0, 3, AttributeType::Float, sizeof(MeshPoint), offsetof(MeshPoint, position));
            DescribeAttribute(1, 3, AttributeType::Float, sizeof(MeshPoint), offsetof(MeshPoint, normal));
            glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
            glBufferData(GL_ARRAY_BUFFER, sizeof details, details, GL_STATIC_DRAW);
            DescribeAttribute(2, 2, AttributeType::Float, sizeof(MeshDetail), offsetof(MeshDetail, uv));
            DescribeAttribute(3, 4, AttributeType::Byte, sizeof(MeshDetail), offsetof(MeshDetail, color));
            DescribeAttribute(4, 2, AttributeType::Byte, sizeof(MeshDetail), offsetof(MeshDetail, skin));
        }
        const uint32_t indices[] = {0, 1, 2, 2, 3, 0};
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[isQuad ? 1 : 2]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
    }

    std::map<DrawState::Slot, GLuint> _textures;
    std::map<std::pair<bool, bool>, GLuint> _samplers;
    GLuint _vertexArrays[2] = {}, _buffers[5] = {}, _frame = 0, _pictureBuffers[2] = {};
};

/// Touched by the main thread only, which holds the window's context.
struct Window {
    Stage stage;
    /// In the order they were added; those before `next` have been prepared.
    std::vector<DrawState> states;
    std::set<DrawState> known, takenIn;
    size_t next = 0;
    bool isRunning = false, isReported = false;
    Clock::time_point started;
    size_t unprepared = 0, unknown = 0;
    double takingIn = 0, mostInAFrame = 0;
};

Window& Main() {
    static Window window;
    return window;
}

}  // namespace

void Preparing::Add(std::span<const DrawState> states) {
    Window& window = Main();
    for (const DrawState& state : states) {
        if (window.known.insert(state).second) window.states.push_back(state);
    }
}

void Preparing::Start() {
    Window& window = Main();
    // Without a graphics context there is nothing to prepare, and nothing is drawn.
    if (!glGetString(GL_VERSION)) return;
    window.isRunning = true;
    window.isReported = false;
    window.started = Clock::now();
}

void Preparing::Stop() {
    Window& window = Main();
    // What was built for the window's context goes with it; a next one takes all in again.
    window.isRunning = false;
    window.next = 0;
    window.stage.Forget();
    window.takenIn.clear();
}

void Preparing::Advance(double milliseconds) {
    Window& window = Main();
    if (!window.isRunning) return;
    const Clock::time_point start = Clock::now();
    const auto due =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(milliseconds));
    // At least one a frame, however long the driver takes to build it.
    for (bool isFirst = true; window.next < window.states.size() && (isFirst || Clock::now() < due); isFirst = false) {
        const DrawState& state = window.states[window.next++];
        if (window.takenIn.contains(state)) continue;
        Console::Guard([&] { window.stage.Draw(state); });
        window.takenIn.insert(state);
    }
    const double spent = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    window.takingIn += spent;
    window.mostInAFrame = std::max(window.mostInAFrame, spent);
    if (window.next == window.states.size() && !std::exchange(window.isReported, true)) {
        const double seconds = std::chrono::duration<double>(Clock::now() - window.started).count();
        Console::Info(fmt::format("{} drawing states prepared {:.2f} s after the start, {:.0f} ms of it in frames",
                                  window.states.size(), seconds, window.takingIn));
    }
}

void Preparing::Finish() {
    Window& window = Main();
    while (window.next < window.states.size()) {
        const DrawState& state = window.states[window.next++];
        if (window.takenIn.contains(state)) continue;
        Console::Guard([&] { window.stage.Draw(state); });
        window.takenIn.insert(state);
    }
}

bool Preparing::IsDone() {
    const Window& window = Main();
    return !window.isRunning || window.next == window.states.size();
}

void Preparing::Drawn(const DrawState& state) {
    Window& window = Main();
    if (window.takenIn.contains(state)) return;
    ++window.unprepared;
    window.takenIn.insert(state);
    if (!window.known.contains(state)) ++window.unknown;
}

namespace {
DrawState::Target currentTarget = DrawState::Target::Window;
}  // namespace

void Preparing::SetTarget(DrawState::Target target) {
    currentTarget = target;
}

DrawState::Target Preparing::CurrentTarget() {
    return currentTarget;
}

size_t Preparing::UnpreparedDraws() {
    return Main().unprepared;
}

size_t Preparing::UnknownDraws() {
    return Main().unknown;
}

size_t Preparing::Known() {
    return Main().states.size();
}

double Preparing::TakingInMilliseconds() {
    return Main().takingIn;
}

double Preparing::MostInAFrame() {
    return Main().mostInAFrame;
}

size_t Preparing::TakenIn() {
    return Main().takenIn.size();
}

}  // namespace Engine
