#pragma once

#include <string>

namespace Lumo {

/// Takes the picture of the stage out of the game. A failed capture is shown to the player, in its own words.
struct ShareUtility {
    /// Into the gallery. It counts toward the review prompt.
    static void ScreenShotCapture();
    /// Into a temporary file, and a moment later to the share sheet.
    static void ScreenShotCaptureAndShare();
    /// Nothing reports whether, or where, the player shared it.
    static void ShareTexture(const std::string& subject, const std::string& bodyText, const std::string& title,
                             const std::string& texruePath);
};

}  // namespace Lumo
