#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/gl/Shader.h"

namespace Platform {
class SideContext;
}

namespace Engine {

/// All that a draw hands the driver besides its vertices and uniforms. A software renderer builds a variant of the
/// program for each of these the first time it meets it, which takes several frames' time.
struct DrawState {
    enum class Target : uint8_t { Window, Picture };
    enum class Stencil : uint8_t { Off, Test, Raise, Lower };
    enum class Cull : uint8_t { None, Back, Front };
    /// What a texture unit holds, as far as the driver tells one from another.
    struct Slot {
        /// A sheet of coverage, one channel wide, such as the glyphs'.
        bool coverage = false;
        bool powerOfTwo = false;
        bool repeats = false;
        /// It has smaller levels, and whether it is sampled from them.
        bool levels = false, reduced = false;

        auto operator<=>(const Slot&) const = default;
    };

    Shader::Family family = Shader::Family::Quad;
    uint32_t features = 0;
    bool blend = false, depthTest = false, depthWrite = false;
    Cull cull = Cull::None;
    Stencil stencil = Stencil::Off;
    Target target = Target::Window;
    /// By unit; only those that the program samples count.
    std::array<Slot, 4> slots{};

    /// The units that the program samples.
    std::vector<int> Units() const;
    auto operator<=>(const DrawState&) const = default;
};

/// Has every state that the game draws with built before it is drawn, by drawing each once off screen, in the window's
/// context, a few a frame behind the screens that the player waits through at the start. With the driver's cache warm,
/// as on every start after the first, one takes under a millisecond; on a first start, each is compiled and takes tens.
/// The driver keeps what it builds apart for each context, so no other thread can do it instead.
class Preparing {
public:
    /// Adds states to be prepared; those already known are skipped.
    static void Add(std::span<const DrawState> states);
    /// Starts a worker on each context, and from now on `Advance` takes in what they have built. Without any, the
    /// window's context builds one a frame itself. Only with a graphics context.
    static void Start(std::vector<std::unique_ptr<Platform::SideContext>> contexts);
    /// Ends the workers, and forgets what the window's context was given, for a program that goes on after it.
    static void Stop();
    /// Before a frame of a screen that the player waits through: prepares states for about `milliseconds`, and at
    /// least one.
    static void Advance(double milliseconds);
    /// Prepares all that is left at once.
    static void Finish();
    /// Whether every state added so far has been prepared, or preparing has not started.
    static bool IsDone();

    /// For the drawing code: notes a state that is drawn, and whether it had been prepared.
    static void Drawn(const DrawState& state);
    /// For the renderer: where drawing goes now.
    static void SetTarget(DrawState::Target target);
    static DrawState::Target CurrentTarget();
    /// How many states, since the start, were first drawn before they had been prepared; and how many of those had
    /// never been added at all.
    static size_t UnpreparedDraws();
    static size_t UnknownDraws();
    /// How many are known, and how many have been prepared or drawn.
    static size_t Known();
    static size_t TakenIn();
    /// What preparing has cost the frames so far, in milliseconds, and the most in one frame.
    static double TakingInMilliseconds();
    static double MostInAFrame();
};

}  // namespace Engine
