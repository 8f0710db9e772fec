#pragma once

#include <functional>
#include <string>

#include "core/Singletons.h"
#include "engine/render/Bitmap.h"

namespace Lumo {

/// The bridge to the device's picture picker. One request is open at a time, until its first answer.
class GalleryPickerController : public PersistentSingleton<GalleryPickerController> {
public:
    /// The width and height are those before any resize.
    using LoadTextureCallback = std::function<void(Bitmap picture, float width, float height)>;
    using ErrorCallback = std::function<void(const std::string&)>;
    using CancelCallback = std::function<void()>;

    /// Replaces an open request. The answer may come after its caller is gone, so callbacks hold objects by `Ref`.
    void OpenGallery(LoadTextureCallback loadTextureCallback, ErrorCallback errorCallback,
                     CancelCallback cancelCallback, bool isCrop, bool isResize, float resizeWidth, float resizeHeight);

    // The picker's events.
    void OnImageSelect(const std::string& imgPath, int imgOrientation = 0);
    void OnVideoSelect(const std::string& /*vidPath*/) {}
    void OnImageLoad() {}
    void OnError(const std::string& errorMsg);
    void OnCancel();

    void ClearCallback() { _request = {}; }
    void Clear() { ClearCallback(); }

private:
    struct Request {
        LoadTextureCallback onLoadTextureCallback;
        ErrorCallback onErrorCallback;
        CancelCallback onCancelCallback;
    };

    /// Throws when there is no picture to be had.
    void Load(const std::string& imgPath, const LoadTextureCallback& loaded) const;

    Request _request;
    /// The picker was asked for a square and could not cut one.
    bool _needsCrop = false;
    bool _isResize = false;
    float _resizeWidth = 512;
    float _resizeHeight = 512;

    REFLECTED(GalleryPickerController)
};

}  // namespace Lumo
