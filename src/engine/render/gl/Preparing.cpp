/*
 * Draws combinations of shader, textures and GL state ahead of their first real use, so that the
 * driver builds what it needs outside the game's own drawing. `Add` lists the states, workers draw
 * them in side contexts, and `Advance` draws them again in the window's context within a time
 * limit for each frame. Without workers, `Advance` does the building alone. The list is shared
 * under one mutex, which is released during the drawing itself, while the window's own records
 * belong to the main thread. `Stop` must run before the window's context goes, and `Start` may
 * follow it.
 */
#include "engine/render/gl/Preparing.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "engine/Console.h"
#include "engine/Math.h"
#include "engine/render/gl/GlObject.h"
#include "platform/Window.h"

namespace Engine {

std::vector<int> DrawState::Units() const {
    if (family == Shader::Family::Quad) {
        // The low four feature bits are counted, and units are numbered from 0 without gaps: three
        // bits set give units 0, 1 and 2, whichever bits they are.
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

/// Long enough for the driver to have written what a worker built into its cache.
constexpr auto Settling = std::chrono::milliseconds(100);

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
    // These two are sent as one attribute of two bytes starting at `skin`, so `outline` must stay
    // right behind it.
    uint8_t skin, outline;
};

/// What one context draws the states with. Its names belong to that context; the window's are dropped unused when
/// its context goes.
class Stage {
public:
    /// `ownPrograms`: a worker's context makes its own; the window's uses the programs that the game draws with.
    explicit Stage(bool ownPrograms) : _ownPrograms(ownPrograms) {}

    // A real draw call is made, because drivers may put off part of their building until one comes
    // with all its state set.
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
        UseProgram(state);
        for (const int unit : state.Units()) BindSlot(unit, state.slots[unit]);
        SetState(state);
        const bool isQuad = state.family == Shader::Family::Quad;
        BindVertices(isQuad);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
        Reset();
    }

    /// The names are gone with the context.
    void Forget() { *this = Stage(_ownPrograms); }

    /// For a worker's, before its context is released.
    void Delete() {
        // GL ignores the name 0 in these calls, so a stage that never drew a mesh or a picture can
        // be deleted as well. The context must still be current.
        for (const auto& [key, program] : _programs) glDeleteProgram(program);
        for (const auto& [slot, texture] : _textures) glDeleteTextures(1, &texture);
        for (const auto& [slot, sampler] : _samplers) glDeleteSamplers(1, &sampler);
        glDeleteVertexArrays(2, _vertexArrays);
        glDeleteBuffers(static_cast<GLsizei>(std::size(_buffers)), _buffers);
        glDeleteFramebuffers(1, &_frame);
        glDeleteRenderbuffers(2, _pictureBuffers);
        Forget();
    }

private:
    void UseProgram(const DrawState& state) {
        if (!_ownPrograms) {
            Shader::Use(state.family, state.features);
            return;
        }
        // A new key starts with the name 0, so the program is made at the first state that needs
        // it and shared by later ones of that family and features.
        GLuint& program = _programs[{state.family, state.features}];
        if (!program) program = Shader::MakeForAnotherContext(state.family, state.features);
        glUseProgram(program);
    }

    /// Of the same formats and samples as a render target's.
    void BindPicture() {
        if (_frame) return glBindFramebuffer(GL_FRAMEBUFFER, _frame);
        glGenFramebuffers(1, &_frame);
        glBindFramebuffer(GL_FRAMEBUFFER, _frame);
        glGenRenderbuffers(2, _pictureBuffers);
        GLint mostSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
        // A context that allows fewer than four samples gets as many as it has, since asking for
        // more is a GL error.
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
        // Textures are kept for each kind of slot, samplers for each pair of repeating and
        // reduced, so states that differ elsewhere share them.
        glActiveTexture(GL_TEXTURE0 + unit);
        GLuint& texture = _textures[slot];
        if (!texture) {
            glGenTextures(1, &texture);
            glBindTexture(GL_TEXTURE_2D, texture);
            // A side of 3 stands for pictures whose size is no power of two.
            const int side = slot.powerOfTwo ? 4 : 3;
            // Four bytes a texel is more than coverage needs, but leaves room for row padding: at
            // GL's default alignment, three rows of 3 bytes take up 11 bytes of the 36.
            const std::vector<uint8_t> pixels(static_cast<size_t>(side) * side * 4, 255);
            if (slot.coverage) {
                glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side, side, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
                // Coverage has only a red channel, so the other three read it too, and a sample
                // comes out as white of that coverage, premultiplied.
                for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
                    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
                }
            } else {
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
                // With the highest level set to 0 the texture is complete without smaller levels;
                // 1000 is GL's own default.
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, slot.levels ? 1000 : 0);
                if (slot.levels) glGenerateMipmap(GL_TEXTURE_2D);
            }
        }
        glBindTexture(GL_TEXTURE_2D, texture);
        const std::pair sampling(slot.repeats, slot.reduced);
        GLuint& sampler = _samplers[sampling];
        if (!sampler) {
            glGenSamplers(1, &sampler);
            // A bound sampler overrides the filter and wrapping set in the texture. Reduced
            // sampling picks the one nearest level and blends texels within it.
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, slot.reduced ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, slot.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, slot.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
        glBindSampler(unit, sampler);
    }

    // Sets both the on and the off case of every switch it handles, so nothing from the state
    // drawn before carries over.
    static void SetState(const DrawState& state) {
        const auto turn = [](GLenum switchName, bool on) { on ? glEnable(switchName) : glDisable(switchName); };
        turn(GL_BLEND, state.blend);
        // Colours are premultiplied, so the source is added without being scaled by its alpha
        // again.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        turn(GL_DEPTH_TEST, state.depthTest);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(state.depthWrite);
        turn(GL_CULL_FACE, state.cull != DrawState::Cull::None);
        glCullFace(state.cull == DrawState::Cull::Front ? GL_FRONT : GL_BACK);
        turn(GL_STENCIL_TEST, state.stencil != DrawState::Stencil::Off);
        // Raising and lowering change only the stencil; the colour mask below keeps them from
        // showing.
        const bool writesStencil =
            state.stencil == DrawState::Stencil::Raise || state.stencil == DrawState::Stencil::Lower;
        glStencilFunc(GL_EQUAL, 0, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP,
                    state.stencil == DrawState::Stencil::Raise   ? GL_INCR
                    : state.stencil == DrawState::Stencil::Lower ? GL_DECR
                                                                 : GL_KEEP);
        glColorMask(!writesStencil, !writesStencil, !writesStencil, !writesStencil);
        // Alpha decides how many samples are covered, so transparent parts of a mask do not raise
        // the stencil.
        turn(GL_SAMPLE_ALPHA_TO_COVERAGE, state.stencil == DrawState::Stencil::Raise);
    }

    // The masks must be open again, as clearing obeys them too: with the depth mask shut, a later
    // clear would leave the old depth. The vertex array is unbound because it records the index
    // buffer, and a later binding would otherwise change it.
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
        // The quad uses buffers 0 and 1, for corners and indices; the mesh uses 2 to 4, for
        // points, details and indices.
        GLuint* buffers = &_buffers[isQuad ? 0 : 2];
        glGenBuffers(isQuad ? 2 : 3, buffers);
        // In clip coordinates this is the lower left quarter of the viewport: 2 by 2 of its 4 by 4
        // pixels, of which the scissor leaves one.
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
        // Bound while the vertex array is, so the array remembers it and later draws need only the
        // array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[isQuad ? 1 : 2]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
    }

    bool _ownPrograms;
    std::map<std::pair<Shader::Family, uint32_t>, GLuint> _programs;
    std::map<DrawState::Slot, GLuint> _textures;
    std::map<std::pair<bool, bool>, GLuint> _samplers;
    GLuint _vertexArrays[2] = {}, _buffers[5] = {}, _frame = 0, _pictureBuffers[2] = {};
};

/// Each state, in the order it was added.
struct Entry {
    DrawState state;
    // Set when a worker picks it up, or when the main thread draws it without waiting for one.
    bool isClaimed = false;
    // When a worker finished it; empty until then, and for what only the main thread has drawn.
    std::optional<Clock::time_point> built;
    // Whether it has been drawn in the window's present context.
    bool isTakenIn = false;
};

/// Shared by the main thread and the workers.
struct Shared {
    // Guards the entries, the known states, both indices and the stop flag.
    std::mutex mutex;
    // Signalled for new entries and for stopping alike.
    std::condition_variable added;
    std::vector<Entry> entries;
    // Nothing is ever taken out, so a state is listed once however often it is added.
    std::set<DrawState> known;
    /// The first entry that no worker has claimed, and the first not taken in.
    size_t nextToBuild = 0, nextToTakeIn = 0;
    bool isStopping = false;
    std::vector<std::thread> workers;
    // Each worker holds a reference to its context, so these may be cleared only after the threads
    // are joined.
    std::vector<std::unique_ptr<Platform::SideContext>> contexts;
};

/// Never destroyed: a program that exits without stopping the workers leaves them to the end of the process.
Shared& Common() {
    static auto* shared = new Shared;
    return *shared;
}

/// Touched by the main thread only, which holds the window's context.
struct Window {
    Stage stage{false};
    // Also holds states that the game drew before they were prepared, put there by `Drawn`.
    std::set<DrawState> takenIn;
    bool isRunning = false, isReported = false;
    Clock::time_point started;
    // Both count a state once for each window context, at its first drawing; `unknown` is the part
    // of `unprepared` that was never added.
    size_t unprepared = 0, unknown = 0;
    double takingIn = 0, mostInAFrame = 0;
};

Window& Main() {
    static Window window;
    return window;
}

void Work(Platform::SideContext& context) {
    if (!context.MakeCurrent()) return;
    Stage stage(true);
    Shared& shared = Common();
    std::unique_lock lock(shared.mutex);
    while (true) {
        shared.added.wait(lock, [&] { return shared.isStopping || shared.nextToBuild < shared.entries.size(); });
        // Stopping comes before work that is left: entries not yet claimed stay for a later start.
        if (shared.isStopping) break;
        const size_t index = shared.nextToBuild++;
        shared.entries[index].isClaimed = true;
        // A copy, because `Add` may move the entries in memory while the lock is open. For the
        // same reason the entry is looked up again by index afterwards.
        const DrawState state = shared.entries[index].state;
        lock.unlock();
        Console::Guard([&] { stage.Draw(state); });
        // Waits until the context has carried out its commands, so that the settling time is not
        // counted from too early.
        glFinish();
        lock.lock();
        shared.entries[index].built = Clock::now();
    }
    lock.unlock();
    // The names can be deleted only while the context is current, so this comes before its
    // release, and outside the lock so as not to hold up the others.
    stage.Delete();
    context.Release();
}

/// Draws the entry in the window's context, with the lock released meanwhile.
void TakeIn(std::unique_lock<std::mutex>& lock, size_t index) {
    Shared& shared = Common();
    const DrawState state = shared.entries[index].state;
    lock.unlock();
    Console::Guard([&] { Main().stage.Draw(state); });
    Main().takenIn.insert(state);
    lock.lock();
    shared.entries[index].isTakenIn = true;
}

}  // namespace

void Preparing::Add(std::span<const DrawState> states) {
    Shared& shared = Common();
    {
        const std::lock_guard lock(shared.mutex);
        for (const DrawState& state : states) {
            // `second` is true only for a new state: adding A, B, A makes two entries.
            if (shared.known.insert(state).second) shared.entries.push_back({state});
        }
    }
    shared.added.notify_all();
}

void Preparing::Start(std::vector<std::unique_ptr<Platform::SideContext>> contexts) {
    // Without a graphics context there is nothing to prepare, and nothing is drawn.
    if (!glGetString(GL_VERSION)) return;
    Window& window = Main();
    window.isRunning = true;
    window.isReported = false;
    window.started = Clock::now();
    Shared& shared = Common();
    // Held until all contexts are stored, so no worker reaches the entries before that.
    const std::lock_guard lock(shared.mutex);
    shared.isStopping = false;
    for (std::unique_ptr<Platform::SideContext>& context : contexts) {
        // The reference is to the context itself, not to the pointer, so it holds after the
        // pointer is moved on the next line.
        shared.workers.emplace_back(Work, std::ref(*context));
        shared.contexts.push_back(std::move(context));
    }
}

void Preparing::Stop() {
    Shared& shared = Common();
    {
        const std::lock_guard lock(shared.mutex);
        shared.isStopping = true;
    }
    shared.added.notify_all();
    // Joined without the lock, which a worker needs in order to wake and to record what it has
    // just drawn.
    for (std::thread& worker : shared.workers) worker.join();
    const std::lock_guard lock(shared.mutex);
    shared.workers.clear();
    shared.contexts.clear();
    // What was built for the window's context goes with it; a next one takes all in again.
    for (Entry& entry : shared.entries) {
        entry.isTakenIn = false;
        // What only the main thread drew is given back, so that workers of a later start can build
        // it.
        if (!entry.built) entry.isClaimed = false;
    }
    shared.nextToBuild = shared.nextToTakeIn = 0;
    // Passes the claimed entries at the front: if the first two are built and the third is not,
    // building resumes at index 2.
    while (shared.nextToBuild < shared.entries.size() && shared.entries[shared.nextToBuild].isClaimed) {
        ++shared.nextToBuild;
    }
    Window& window = Main();
    window.isRunning = false;
    // Drops the names without deleting them.
    window.stage.Forget();
    window.takenIn.clear();
}

void Preparing::Advance(double milliseconds) {
    Window& window = Main();
    if (!window.isRunning) return;
    Shared& shared = Common();
    const Clock::time_point start = Clock::now();
    const auto due =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(milliseconds));
    std::unique_lock lock(shared.mutex);
    const bool hasWorkers = !shared.workers.empty();
    // The time is checked before each entry, not during it, so the last one may run over. The size
    // is read anew each round, as entries can be added while one is drawn.
    for (size_t i = shared.nextToTakeIn; i < shared.entries.size() && Clock::now() < due; ++i) {
        Entry& entry = shared.entries[i];
        if (entry.isTakenIn) continue;
        // Without workers, one is built here each frame.
        if (hasWorkers && (!entry.built || *entry.built + Settling > start)) continue;
        if (!hasWorkers) entry.isClaimed = true;
        TakeIn(lock, i);
        if (!hasWorkers) break;
    }
    // Entries may be taken in out of order, so this moves only past the unbroken run at the front:
    // with 0, 1 and 3 done it stops at 2.
    while (shared.nextToTakeIn < shared.entries.size() && shared.entries[shared.nextToTakeIn].isTakenIn) {
        ++shared.nextToTakeIn;
    }
    if (!hasWorkers) shared.nextToBuild = std::max(shared.nextToBuild, shared.nextToTakeIn);
    const bool isDone = shared.nextToTakeIn == shared.entries.size();
    const size_t count = shared.entries.size();
    lock.unlock();
    const double spent = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    window.takingIn += spent;
    window.mostInAFrame = std::max(window.mostInAFrame, spent);
    // The flag is set only once everything is done, so there is one report for each start, even if
    // states are added later.
    if (isDone && !std::exchange(window.isReported, true)) {
        const double seconds = std::chrono::duration<double>(Clock::now() - window.started).count();
        Console::Info(fmt::format("{} drawing states prepared {:.2f} s after the start, {:.0f} ms of it in frames",
                                  count, seconds, window.takingIn));
    }
}

// Draws all that is left in one go, with no time limit and no wait for workers or settling.
// Entries added meanwhile are included, since the loop ends with the lock held.
void Preparing::Finish() {
    Shared& shared = Common();
    std::unique_lock lock(shared.mutex);
    for (size_t i = shared.nextToTakeIn; i < shared.entries.size(); ++i) {
        if (shared.entries[i].isTakenIn) continue;
        shared.entries[i].isClaimed = true;
        TakeIn(lock, i);
    }
    // Workers claim by this index, so they begin nothing more of the present list; one already at
    // work still finishes.
    shared.nextToTakeIn = shared.nextToBuild = shared.entries.size();
}

// True when not running, so a caller that waits for it is not held up where there is no graphics
// context. It can turn false again after `Add`.
bool Preparing::IsDone() {
    if (!Main().isRunning) return true;
    Shared& shared = Common();
    const std::lock_guard lock(shared.mutex);
    return shared.nextToTakeIn == shared.entries.size();
}

void Preparing::Drawn(const DrawState& state) {
    Window& window = Main();
    if (window.takenIn.contains(state)) return;
    ++window.unprepared;
    // Remembered so that it counts only once, and later draws return before touching the lock. Its
    // entry is not marked, so `Advance` still draws it.
    window.takenIn.insert(state);
    Shared& shared = Common();
    const std::lock_guard lock(shared.mutex);
    if (!shared.known.contains(state)) ++window.unknown;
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
    Shared& shared = Common();
    const std::lock_guard lock(shared.mutex);
    return shared.entries.size();
}

// Can exceed `Known`, because states drawn without having been added are included.
size_t Preparing::TakenIn() {
    return Main().takenIn.size();
}

// The sum over `Advance` calls, waiting for the lock included; time spent in `Finish` is not in
// it.
double Preparing::TakingInMilliseconds() {
    return Main().takingIn;
}

double Preparing::MostInAFrame() {
    return Main().mostInAFrame;
}

}  // namespace Engine
