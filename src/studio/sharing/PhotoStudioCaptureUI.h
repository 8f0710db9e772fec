#pragma once

#include "core/CommonBehaviour.h"

namespace Lumo {

/// The bar from which the picture is taken or shared, and the game's hashtag looked up.
class PhotoStudioCaptureUI : public CommonBehaviour {
public:
    void OnClickCapture();
    void OnClickShare();
    void OnClickTwitter();
    void OnClickInstagram();

    REFLECTED(PhotoStudioCaptureUI)
};

}  // namespace Lumo
