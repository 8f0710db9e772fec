/*
 * Forwards a request for a picture to the shared GalleryPickerController, so that callers need not
 * reach for the instance themselves.
 */
#pragma once

#include "ui/gallery/GalleryPickerController.h"

namespace Lumo {

/// Lets the player pick a picture from the device's gallery.
struct GalleryPickerUtility {
    static void OpenGallery(GalleryPickerController::LoadTextureCallback loadTextureCallback,
                            GalleryPickerController::ErrorCallback errorCallback,
                            GalleryPickerController::CancelCallback cancelCallback, bool isCrop, bool isResize,
                            float resizeWidth, float resizeHeight) {
        // The callbacks arrive by value and are moved on, so this function must not use them after
        // the call.
        GalleryPickerController::Instance()->OpenGallery(std::move(loadTextureCallback), std::move(errorCallback),
                                                         std::move(cancelCallback), isCrop, isResize, resizeWidth,
                                                         resizeHeight);
    }
};

}  // namespace Lumo
