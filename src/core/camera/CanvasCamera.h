#pragma once

#include "core/camera/CameraManager.h"
#include "engine/widgets/CanvasScaler.h"

namespace Engine {
class Canvas;
}

namespace Lumo {

/// Binds the canvas on its node to one of the four cameras.
class CanvasCamera : public CommonBehaviour {
public:
    void SetCanvasCamera(UICameraType cameraType);
    void EnablePopUpCamera(bool enable) { SetCanvasCamera(enable ? UICameraType::UICamera : _cameraType); }
    bool IsShrink() const { return _isShrink; }

protected:
    void OnCreated() override;

private:
    /// It follows the pop-up camera switch.
    bool _isChangeCamera = false;
    bool _isShrink = false;
    UICameraType _cameraType = UICameraType::DefaultCamera;
    Ref<Canvas> _canvas;

    REFLECTED(CanvasCamera)
};

struct CanvasListData {
    UICameraType _cameraType = UICameraType::DefaultCamera;
    Ref<CanvasScaler> canvasScaler;
};

/// The current scene's canvas scalers by camera, so that a capture can change how they all meet its picture.
struct CanvaseDataUtility {
    /// A canvas without a scaler is passed over.
    static void AddCanvasData(UICameraType cameraType, const Canvas& canvas);
    static void ClearCanvasData();
    /// A canvas marked to shrink does so whatever the mode.
    static void SetCanverSetting(UICameraType cameraType, float matchWidthOrHeight, ScreenMatch screenMatchMode);
};

}  // namespace Lumo
