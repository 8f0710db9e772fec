#pragma once

#include "ui/PopUp.h"

namespace Lumo {

/// The bar from which the picture is taken or shared, and the game's hashtag looked up. It covers the studio as a
/// pop-up does, so it stands on the pop-up stack while it shows, and the back key does what its back arrow does.
class PhotoStudioCaptureUI : public PopUp {
public:
    void OnClickCapture();
    void OnClickShare();
    void OnClickTwitter();
    void OnClickInstagram();

    /// Back to the studio's item menu.
    void ClosePopUp(bool isUnconditional) override;

protected:
    void OnEnabled() override { AddPopUpIInterface(); }
    void OnDisabled() override { RemovePopUpIInterface(); }

    REFLECTED(PhotoStudioCaptureUI)
};

}  // namespace Lumo
