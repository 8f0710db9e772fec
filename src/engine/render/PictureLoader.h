#pragma once

#include <cstddef>
#include <memory>

#include "engine/WhileItLasts.h"

namespace Engine {

class Texture;

/// Sends pictures to the graphics context ahead of need, a little each frame, so that a page or pop-up that comes
/// into sight finds its pictures there and the frame that shows it does not stall. Two at a time are decoded on the
/// workers, so their decoded copies never pile up; each copy goes once its texture has it.
class PictureLoader {
    // For `Hurry`.
    static void CountHurry(int change);

public:
    /// At most this many pixels a frame: about a millisecond of sending on a software renderer.
    static constexpr size_t PixelsPerFrame = 256 << 10;
    /// While one lasts, four times as many: for a screen that waits for the pictures and draws little meanwhile.
    using Hurry = WhileItLasts<&CountHurry>;
    /// What a frame sends now.
    static size_t Share();

    /// Adds a picture to the end of the queue, with its smaller levels where it is `reduced`. A picture that goes away
    /// meanwhile is passed over.
    static void Add(const std::shared_ptr<Texture>& texture, bool reduced = false);
    /// Puts a picture before all that are queued: for one that is about to be drawn.
    static void AddNext(const std::shared_ptr<Texture>& texture, bool reduced = false);
    /// For the renderer, once a frame, with the context current.
    static void Advance();
    /// Pictures still to send, or being sent.
    static size_t Waiting();
    /// How many frames have advanced it: one who waits for it can tell whether it is moving at all.
    static size_t Rounds();
    /// How many pictures it has sent: one who waits for it can tell whether they still arrive.
    static size_t Sent();
};

}  // namespace Engine
