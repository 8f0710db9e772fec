/*
 * Asks the device's picker for a picture and answers the caller through its load, error or cancel
 * callback. OpenGallery stores the callbacks and the resize settings, and the picker's result then
 * leads to OnImageSelect, OnError or OnCancel. A chosen path goes on to Load, which decodes, crops
 * and resizes the picture before handing it over. The stored request is what these steps share,
 * and an empty callback in it makes that answer silent.
 */
#include "ui/gallery/GalleryPickerController.h"

#include <stdexcept>

#include "engine/reflect/Describe.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "ui/capture/TextureExtension.h"
#include "ui/gallery/CommonNative.h"

namespace Lumo {
namespace {

constexpr size_t FileSizeLimit = 64 << 20;

Bitmap ReadPicture(const std::string& path) {
    if (!Platform::Files::Exists(path)) throw std::runtime_error("File not found. Path : " + path);
    const auto file = Platform::Files::Read(path, FileSizeLimit);
    // An empty read and a failed decode both leave this empty and end in the same exception, so
    // the caller gets a picture or a throw.
    std::optional<Bitmap> picture = file ? Bitmap::Decode(Platform::AsText(*file)) : std::nullopt;
    if (!picture) throw std::runtime_error("Not a PNG or JPEG picture of a usable size. Path : " + path);
    return std::move(*picture);
}

// A 1280 by 720 picture gives a side of 720 and a corner at (280, 0). When the spare length is
// odd, the division drops the half.
Bitmap CentralSquare(const Bitmap& picture) {
    const int side = std::min(picture.Width(), picture.Height());
    return picture.Cropped((picture.Width() - side) / 2, (picture.Height() - side) / 2, side, side);
}

}  // namespace

DESCRIBE(GalleryPickerController, CommonBehaviour) {}

void GalleryPickerController::OpenGallery(LoadTextureCallback loadTextureCallback, ErrorCallback errorCallback,
                                          CancelCallback cancelCallback, bool isCrop, bool isResize, float resizeWidth,
                                          float resizeHeight) {
    _request = {std::move(loadTextureCallback), std::move(errorCallback), std::move(cancelCallback)};
    _isResize = isResize;
    _resizeWidth = resizeWidth;
    _resizeHeight = resizeHeight;

    using Result = Platform::PicturePicker::Result;
    Platform::Device::Current().picker->Pick(isCrop, [self = Ref(this)](const Result& result) {
        if (!self) return;
        if (result.outcome == Result::Outcome::Cancelled) return self->OnCancel();
        if (result.outcome == Result::Outcome::Failed) return self->OnError(result.error);
        // No chooser opened, so no picture failed: the player hears why, and goes on as after a cancel.
        if (result.outcome == Result::Outcome::Unavailable) {
            CommonNative::TellMissing(Platform::Missing::FileChooser);
            return self->OnCancel();
        }
        // Set before OnImageSelect, because Load runs inside that call and reads the flag.
        self->_needsCrop = result.needsCrop;
        self->OnImageSelect(result.path);
    });
}

// Each answer takes the request out first, so that a callback may open the next one.
void GalleryPickerController::OnImageSelect(const std::string& imgPath, int) {
    // Without a load callback, as after ClearCallback, a late answer ends here and the file is not
    // read.
    if (!_request.onLoadTextureCallback) return;
    const Request request = std::exchange(_request, {});
    try {
        // The load callback runs inside this try as well, so an exception from it also reaches the
        // error callback.
        Load(imgPath, request.onLoadTextureCallback);
    } catch (const std::exception& error) {
        if (request.onErrorCallback) request.onErrorCallback(error.what());
    }
}

void GalleryPickerController::OnError(const std::string& errorMsg) {
    if (const auto tell = std::exchange(_request, {}).onErrorCallback) tell(errorMsg);
}

void GalleryPickerController::OnCancel() {
    if (const auto tell = std::exchange(_request, {}).onCancelCallback) tell();
}

void GalleryPickerController::Load(const std::string& imgPath, const LoadTextureCallback& loaded) const {
    Bitmap picture = ReadPicture(imgPath);
    if (_needsCrop) picture = CentralSquare(picture);
    // Measured after the crop but before the resize: a 1280 by 720 picture cut to a square reports
    // 720 by 720, whatever size the bitmap has in the end.
    const Vec2 size(picture.Width(), picture.Height());
    if (_isResize) {
        picture =
            TextureExtension::ResizeTexture(picture, static_cast<int>(_resizeWidth), static_cast<int>(_resizeHeight),
                                            TextureExtension::FilterMode::Average);
    }
    loaded(std::move(picture), size.x, size.y);
}

}  // namespace Lumo
