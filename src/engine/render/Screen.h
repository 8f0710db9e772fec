#pragma once

#include "engine/Math.h"

namespace Engine {

/// The surface that the game is shown on. Pixels count from its lower-left corner. It is 720 x 1280 until set.
struct Screen {
    /// An empty `safeArea` means the whole screen.
    static void Set(int width, int height, float dpi = 160, Rect safeArea = {});

    static int Width();
    static int Height();
    static Vec2 Size();
    static float Dpi();
    /// The part that no notch or system bar covers, in pixels.
    static Rect SafeArea();
};

}  // namespace Engine
