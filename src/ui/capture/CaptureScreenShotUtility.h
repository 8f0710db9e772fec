#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Lumo.h"
#include "data/Enumerations.h"
#include "engine/render/Bitmap.h"

namespace Engine {
struct Sprite;
class WidgetRect;
}  // namespace Engine

namespace Lumo {

/// Takes every picture that the game makes of itself, off screen, and writes it to a file or into the gallery.
/// A callback comes some frames later, also after a change of scene, so it holds scene objects by `Ref`.
struct CaptureScreenShotUtility {
    using Callback = std::function<void(bool success, const std::string& error)>;
    /// Gets nothing when the picture could not be made.
    using PictureCallback = std::function<void(std::optional<Bitmap>)>;
    using Path = std::filesystem::path;

    /// The frames between preparing a capture and rendering it.
    static constexpr int NextFrame = 3;
    /// Sizes in pixels: thumbnails, the gallery picture and the shared picture.
    static constexpr glm::ivec2 CaptureRect{512, 512}, CapturePictureRect{1440, 2560}, CaptureChareRect{1440, 2560};
    /// The screen's size now. A custom background is the stage as the player saw it; it is read back at whatever size
    /// it has, since the window may have taken another since, and the stage covers itself with it.
    static glm::ivec2 CaptureBGRect();
    static constexpr const char* ScreenShotFolderPath = "Corvane2";

    /// The stage and the avatar, into the gallery.
    static void CaptureScreenShotPicture(Callback callback);
    /// The avatar alone, as the thumbnail of a saved character. With a `placement`, the picture shows that square.
    static void CaptureScreenShotLocalCharacter(Gender gender, int slot, Callback callback, bool isCameraAni,
                                                WidgetRect* placement);
    /// The stage and the avatar, as the thumbnail of a studio setup.
    static void CaptureScreenShotLocalDecoration(int screenShotIndex, Callback callback);
    /// The stage alone, as a custom background.
    static void CaptureScreenShotLocalCustomBG(int index, Callback callback);
    /// Into the file that is handed to the share sheet.
    static void CaptureScreenShotLocalTemp(Callback callback, bool useDefaultCamera, bool useObjectCamera,
                                           bool useUICamera);

    /// Renders the chosen cameras after `NextFrame` frames. Answers at once when there are no cameras.
    static void MakeTextrue(glm::ivec2 size, const PictureCallback& makeCallbak, bool useObjectCamera,
                            bool useDefaultCamera, bool useUICamera);
    /// Replaces the file in one step. The error text for the player when the picture is empty or the file cannot be
    /// written; empty on success.
    static std::string SaveScreenShotLocal(const Bitmap& picture, const Path& path);
    /// The callback gets no text on success.
    static void SaveScreenShotPicture(const Bitmap& picture, const std::string& folder, const std::string& fileName,
                                      std::function<void(std::optional<std::string>)> callback);

    static Path GetScreenShotLocalPath();
    static Path GetTempFilePath();
    static std::string GetScreenShotFileName(int index);
    static Path CaptureScreenShotLocalBGName(int index);
    static std::string GetScreenShotPictureFolder();
    /// Named by the present date and time.
    static std::string GetScreenShotFileNamePicture();

    /// Null for a missing or damaged file. The thumbnails are read and deleted through `PictureFiles`.
    static std::shared_ptr<Sprite> GetCustomBGImage(int index);
};

}  // namespace Lumo
