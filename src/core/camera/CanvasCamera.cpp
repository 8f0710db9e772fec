/*
 * Ties a canvas to one of the manager's cameras and keeps a register, shared by the whole process,
 * of canvas scalers by camera type. A binding enters its canvas there at creation.
 * SetCanverSetting then refits the scalers of one type, and the register stands until
 * ClearCanvasData empties it.
 */
#include "core/camera/CanvasCamera.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"

namespace Lumo {

DESCRIBE(CanvasCamera, CommonBehaviour) {
    MEMBERS(_isChangeCamera, _isShrink, _cameraType);
}

namespace {

std::map<UICameraType, std::vector<Ref<CanvasScaler>>> canvasDataDictionary;

}  // namespace

void CanvasCamera::OnCreated() {
    _canvas = Get<Canvas>();
    if (!_canvas) return;
    SetCanvasCamera(_cameraType);
    // The register keeps this type: a canvas that the pop-up switch later moves to UICamera is
    // still refitted with those of its own type.
    CanvaseDataUtility::AddCanvasData(_cameraType, *_canvas);
    const Ref<CameraManager> holder = CameraManager::Instance();
    if (!_isChangeCamera || !holder) return;
    EnablePopUpCamera(holder->IsEnblePopupCamera());
    holder->EnablePopUpCameraCallback.Add(this, [this](bool enable) { EnablePopUpCamera(enable); });
}

void CanvasCamera::SetCanvasCamera(UICameraType cameraType) {
    if (!_canvas || !CameraManager::Instance()) return;
    // A type for which EnumName gives no name sets a null camera and is not looked up.
    _canvas->SetCamera(EnumName(cameraType).empty() ? nullptr : CameraManager::Instance()->GetCamera(cameraType));
}

void CanvaseDataUtility::AddCanvasData(UICameraType cameraType, const Canvas& canvas) {
    if (auto* scaler = canvas.Get<CanvasScaler>()) canvasDataDictionary[cameraType].emplace_back(scaler);
}

void CanvaseDataUtility::ClearCanvasData() {
    canvasDataDictionary.clear();
}

void CanvaseDataUtility::SetCanverSetting(UICameraType cameraType, float matchWidthOrHeight,
                                          ScreenMatch screenMatchMode) {
    for (CanvasScaler* scaler : canvasDataDictionary[cameraType]) {
        // A scaler can be destroyed while its entry still stands.
        if (!scaler) continue;
        const auto* binding = scaler->Get<CanvasCamera>();
        scaler->SetMode(binding && binding->IsShrink() ? ScreenMatch::Shrink : screenMatchMode);
        scaler->SetMatch(matchWidthOrHeight);
    }
}

}  // namespace Lumo
