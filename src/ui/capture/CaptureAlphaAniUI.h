#pragma once

#include <functional>

#include "core/Singletons.h"

namespace Engine {
class Image;
}

namespace Lumo {

/// The shutter flash that hides a capture's change of layout.
class CaptureAlphaAniUI : public PersistentSingleton<CaptureAlphaAniUI> {
public:
    /// Whitens the screen with the shutter sound, or clears it again.
    void CaptureAni(bool isStart, std::function<void()> doneCallback = {});

protected:
    void OnCreated() override;

private:
    Ref<Image> _captureAlphaImage;
    float _caprtureAniTime = 0.15f;

    REFLECTED(CaptureAlphaAniUI)
};

}  // namespace Lumo
