#pragma once

#include "ui/PopUp.h"

namespace Lumo {

/// The thumbnail panel's pop-up for taking and sharing the picture. Closing it leads back to that panel.
class ScreenShotUI : public PopUp {
public:
    void AppearAction() { ShowAtOnce(); }
    void DisAppearAction();
    void ClosePopUp(bool) override { DisAppearAction(); }

    void OnClickScreenShotPicture();
    void OnClickScreenShotAndShare();
    void OnClickTwitter();
    void OnClickInstargram();
    void OnClickBG() { DisAppearAction(); }

    REFLECTED(ScreenShotUI)
};

}  // namespace Lumo
