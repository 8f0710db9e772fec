#pragma once

#include <array>
#include <memory>

#include "core/Singletons.h"
#include "ui/PopUp.h"

namespace Engine {
class Button;
struct Sprite;
}  // namespace Engine

namespace Lumo {

class BGColorScrollController;
class CustomBGMoveAndScaleController;

/// The editor that makes a background of a picked picture. The back key does what its back button does.
class CustomBGController : public SceneSingleton<CustomBGController, PopUp> {
public:
    /// `index` is what the background will be saved under.
    void OpenController(int index, const std::shared_ptr<Sprite>& picture);
    /// Also brings the studio's controls back.
    void CloseController();
    void ClosePopUp(bool) override { OnClickBackBtn(); }
    /// Saves what the screen shows of the picture, puts that on the stage, and closes.
    void CaptureCustomBG();
    /// There is nothing to paint while the picture covers the whole screen.
    void ChangePaintButtonState(bool covered);

    void OnClickSaveCustomBGBtn();
    void OnClickBackBtn();
    void OnClickPaintBtn();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void UseCapture() const;

    Ref<Node> _photostudioGroup;
    /// What the capture sees.
    Ref<Node> _captureCustomBGGroup;
    Ref<CustomBGMoveAndScaleController> _customBGController;
    /// It fills what the picture leaves uncovered.
    Ref<Image> _defaultBG;
    Ref<BGColorScrollController> _bgColorScrollController;
    Ref<Button> _colorChangeButton;
    Ref<Image> _colorChangeButtonIcon;
    std::shared_ptr<Sprite> _iconEnableSprite, _iconDisableSprite;
    std::array<Vec3, 4> _defaultBGBounds{};
    int _customBGIndex = 0;
    bool _prevPaintButtonState = false;
    bool _isCapturing = false;

    REFLECTED(CustomBGController)
};

}  // namespace Lumo
