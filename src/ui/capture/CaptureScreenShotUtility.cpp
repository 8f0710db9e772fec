/*
 * Renders chosen cameras into an off-screen target and passes the bitmap to a destination: a file,
 * a square cut of it, or the gallery. The public capture methods describe a `Shot` and call
 * `Capture`, which wraps `Take` in the flash; `MakeTextrue` calls `Take` directly and has no
 * flash. `Take` changes the canvas settings, waits `NextFrame` frames, renders, puts the settings
 * back and only then hands over the picture. The saving methods report an error text, and the
 * callback's success flag is derived from its absence.
 */
#include "ui/capture/CaptureScreenShotUtility.h"

#include "core/CommonUtility.h"
#include "core/camera/CanvasCamera.h"
#include "data/TimeUtility.h"
#include "data/saves/OffLineDataUtility.h"
#include "data/saves/StoredPicture.h"
#include "data/text/LanguageUtility.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlObject.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "ui/capture/CaptureAlphaAniUI.h"
#include "ui/layout/RectExtensions.h"

namespace Lumo {
namespace {

using Service = CaptureScreenShotUtility;
constexpr UICameraType DefaultCamera = UICameraType::DefaultCamera, ObjectCamera = UICameraType::ObjectCamera;

/// What one picture shows.
struct Shot {
    // In pixels, of the render target and so of the bitmap read from it.
    glm::ivec2 size;
    /// In the order they draw.
    std::vector<UICameraType> cameras;
    /// Empty for all that the cameras see.
    Ref<WidgetRect> placement;
};

/// Does something with a finished picture, and then reports.
using Destination = std::function<void(const Bitmap&, const Service::Callback&)>;

// The order is fixed whatever the flags: later cameras draw over earlier ones, so the interface
// comes last.
std::vector<UICameraType> Cameras(bool useDefault, bool useObject, bool useUI) {
    std::vector<UICameraType> cameras;
    if (useDefault) cameras.push_back(DefaultCamera);
    if (useObject) cameras.push_back(ObjectCamera);
    if (useUI) cameras.push_back(UICameraType::UICamera);
    return cameras;
}

void MatchCanvases(const Shot& shot, float match, ScreenMatch mode) {
    if (shot.placement) return;
    for (const UICameraType type : shot.cameras) CanvaseDataUtility::SetCanverSetting(type, match, mode);
}

// Canvases follow their camera, so a placement is shot by a stand-in that sees only what stands in space.
Camera& StandIn(Camera& camera, const WidgetRect& placement) {
    const Rect area = RectExtensions::WorldRectStratch(placement);
    Node& node = camera.GetNode().Clone();
    // Centred on the placement, but at the camera's own depth, so the same things stay in front of
    // it.
    node.SetPosition({area.Center(), camera.GetNode().Position().z});
    Camera& standIn = *node.Get<Camera>();
    // The orthographic size is half the visible height: an area 6 units high needs 3. The width
    // follows from the target's shape, so a square target suits a square placement.
    standIn.SetOrthographic(area.height / 2);
    standIn.SetClear(Camera::Clear::Color, Color::Clear());
    return standIn;
}

// Gives nothing when the target cannot be bound or one of the cameras is missing. The cameras draw
// into the same target one after the other, and it is read once at the end.
std::optional<Bitmap> Render(const Shot& shot) {
    const auto target = std::make_shared<RenderTarget>(shot.size.x, shot.size.y);
    try {
        target->Bind();
    } catch (const std::exception&) {
        return std::nullopt;
    }
    for (const UICameraType type : shot.cameras) {
        Camera* own = CameraManager::Instance() ? CameraManager::Instance()->GetCamera(type) : nullptr;
        if (!own) return std::nullopt;
        Camera& camera = shot.placement ? StandIn(*own, *shot.placement) : *own;
        camera.SetTarget(target);
        camera.Render();
        camera.SetTarget(nullptr);
        if (&camera != own) camera.GetNode().Destroy();
    }
    return target->Read();
}

void Take(const Shot& shot, const Service::PictureCallback& taken) {
    // Without a camera manager the answer comes before `Take` returns, and no canvas has been
    // changed.
    if (!CameraManager::Instance()) return taken(std::nullopt);
    MatchCanvases(shot, 1, ScreenMatch::MatchWidthOrHeight);
    // The lambda copies the shot and the callback, because the references they came by are no
    // longer valid some frames later.
    CommonUtility::Invoke(
        [=] {
            std::optional<Bitmap> picture = Render(shot);
            // The target's multisampled buffers weigh eight times the picture: they go now, not before the next frame.
            GlObject::DeleteReleased();
            // Restored even when rendering gave nothing, and before `taken`, so the receiver finds
            // the canvases in their usual state.
            MatchCanvases(shot, 0, ScreenMatch::Expand);
            taken(std::move(picture));
        },
        Service::NextFrame);
}

void Capture(const Shot& shot, bool withFlash, const Destination& deliver, Service::Callback callback) {
    if (!callback) callback = [](bool, const std::string&) {};
    // Null when no flash is wanted or none exists; the capture then goes on without it.
    const Ref<CaptureAlphaAniUI> flash = withFlash ? CaptureAlphaAniUI::Instance() : nullptr;
    const auto take = [=] {
        Take(shot, [=](const std::optional<Bitmap>& picture) {
            // A failed picture also ends the flash below, or the screen would stay white.
            Console::Guard([&] { picture ? deliver(*picture, callback) : callback(false, "MakeTextrue Fail"); });
            if (flash) flash->CaptureAni(false);
        });
    };
    // With a flash, the canvases change only once the screen is fully white.
    flash ? flash->CaptureAni(true, take) : take();
}

Destination ToFile(const Service::Path& path) {
    return [path](const Bitmap& picture, const Service::Callback& callback) {
        const std::string error = Service::SaveScreenShotLocal(picture, path);
        callback(error.empty(), error);
    };
}

/// A saved scene's thumbnail is square, and the stage is as tall as a portrait screen. So the whole width of the stage
/// is shot at the thumbnail's width, and the square is cut from near its top, where the doll's head and most stickers
/// are; the rest of it shows the doll down to her or his knees.
constexpr float SceneSquareTop = 0.1f;

// Multiplied before the division, since 16 / 9 alone is 1 in integers. A 512 by 512 square gives a
// stage of 512 by 910.
glm::ivec2 StageAround(glm::ivec2 square) {
    return {square.x, square.x * 16 / 9};
}

// Wraps another destination, which then gets only the square. A stage of 512 by 910 has side 512
// and top 91, within the limit of 398, so rows 91 to 602 are kept. The clamp keeps the cut inside
// the picture; a stage that is already square gets top 0.
Destination SquareOf(Destination deliver) {
    return [deliver = std::move(deliver)](const Bitmap& stage, const Service::Callback& callback) {
        const int side = std::min(stage.Width(), stage.Height());
        const int top =
            std::clamp(static_cast<int>(static_cast<float>(stage.Height()) * SceneSquareTop), 0, stage.Height() - side);
        deliver(stage.Cropped(0, top, side, side), callback);
    };
}

// The gallery reports by an optional text, where none means success; this turns it into the flag
// and text of a `Callback`.
void ToGallery(const Bitmap& picture, const Service::Callback& callback) {
    Service::SaveScreenShotPicture(
        picture, Service::GetScreenShotPictureFolder(), Service::GetScreenShotFileNamePicture(),
        [callback](const std::optional<std::string>& error) { callback(!error, error.value_or("")); });
}

// Covers both places that pictures are written to, as custom backgrounds take their folder from
// their own path.
void CreateFolders() {
    Platform::Files::CreateFolder(OffLineDataUtility::FullPath(std::string("/") + Service::ScreenShotFolderPath));
    Platform::Files::CreateFolder(PictureFiles::CustomBG(0).parent_path());
}

}  // namespace

glm::ivec2 Service::CaptureBGRect() {
    return {Screen::Width(), Screen::Height()};
}

void Service::CaptureScreenShotPicture(Callback callback) {
    Capture({CapturePictureRect, {DefaultCamera, ObjectCamera}, {}}, true, ToGallery, std::move(callback));
}

void Service::CaptureScreenShotLocalCharacter(Gender gender, int slot, Callback callback, bool isCameraAni,
                                              WidgetRect* placement) {
    // Without the camera animation there is no flash, and the capture is prepared at once.
    Capture({CaptureRect, {ObjectCamera}, placement}, isCameraAni, ToFile(PictureFiles::Character(gender, slot)),
            std::move(callback));
}

void Service::CaptureScreenShotLocalDecoration(int screenShotIndex, Callback callback) {
    Capture({StageAround(CaptureRect), {DefaultCamera, ObjectCamera}, {}}, true,
            SquareOf(ToFile(PictureFiles::Decoration(screenShotIndex))), std::move(callback));
}

void Service::CaptureScreenShotLocalCustomBG(int index, Callback callback) {
    Capture({CaptureBGRect(), {DefaultCamera}, {}}, true, ToFile(PictureFiles::CustomBG(index)), std::move(callback));
}

void Service::CaptureScreenShotLocalTemp(Callback callback, bool useDefaultCamera, bool useObjectCamera,
                                         bool useUICamera) {
    Capture({CaptureChareRect, Cameras(useDefaultCamera, useObjectCamera, useUICamera), {}}, true,
            ToFile(GetTempFilePath()), std::move(callback));
}

// Takes the object camera's flag before the default camera's, the reverse of
// `CaptureScreenShotLocalTemp`. All are `bool`, so the compiler does not notice a swap.
void Service::MakeTextrue(glm::ivec2 size, const PictureCallback& makeCallbak, bool useObjectCamera,
                          bool useDefaultCamera, bool useUICamera) {
    Take({size, Cameras(useDefaultCamera, useObjectCamera, useUICamera), {}}, makeCallbak);
}

// Runs to its end before it returns, so the result can be reported straight away, unlike
// `SaveScreenShotPicture`.
std::string Service::SaveScreenShotLocal(const Bitmap& picture, const Path& path) {
    CreateFolders();
    const std::string png = picture.EncodePng();
    if (png.empty()) return "SaveScreenShotLocal Fail";
    // A full or read-only storage is told in the player's language, as a refused save is.
    const bool isWritten = Platform::Files::Write(path, Platform::AsBytes(png)).empty();
    return isWritten ? "" : LanguageUtility::GetDescription("SAVE_MSG_NOT_SAVED");
}

void Service::SaveScreenShotPicture(const Bitmap& picture, const std::string& folder, const std::string& fileName,
                                    std::function<void(std::optional<std::string>)> callback) {
    const std::string png = picture.EncodePng();
    // An empty encoding is reported before this method returns, and the gallery is not asked.
    if (png.empty()) return callback("Texture is Null");
    Platform::Device::Current().gallery->Save(Platform::AsBytes(png), folder, fileName,
                                              [callback = std::move(callback)](const Platform::ErrorText& error) {
                                                  callback(error.empty() ? std::nullopt : std::optional(error));
                                              });
}

Service::Path Service::GetScreenShotLocalPath() {
    return PictureFiles::Folder();
}

// The name is fixed, so each shared picture takes the place of the one before.
Service::Path Service::GetTempFilePath() {
    return PictureFiles::Folder() / "ScreendShot_Temp.png";
}

// The file name alone behind a slash, to be appended to a folder.
std::string Service::GetScreenShotFileName(int index) {
    return "/" + PictureFiles::Decoration(index).filename().string();
}

Service::Path Service::CaptureScreenShotLocalBGName(int index) {
    return PictureFiles::CustomBG(index);
}

std::string Service::GetScreenShotPictureFolder() {
    return std::string("Pictures/") + ScreenShotFolderPath + "/";
}

// Hyphens separate the parts of the time, because some file systems do not allow a colon in a
// name.
std::string Service::GetScreenShotFileNamePicture() {
    return TimeUtility::GetCurrentTime().ToString("yyyy-MM-dd_HH-mm-ss") + ".png";
}

std::shared_ptr<Sprite> Service::GetCustomBGImage(int index) {
    return StoredPicture(PictureFiles::CustomBG(index)).Get();
}

}  // namespace Lumo
