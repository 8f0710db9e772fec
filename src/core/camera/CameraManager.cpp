/*
 * Maps enum values to the cameras assigned in scene data, and to layer names and indices.
 */
#include "core/camera/CameraManager.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"

namespace Lumo {

DESCRIBE(CameraManager, CommonBehaviour) {
    MEMBERS(_defaultCamera, _objectCamera, _uiCamera, _topLayerCamera);
}

Camera* CameraManager::GetCamera(UICameraType type) const {
    switch (type) {
        case UICameraType::ObjectCamera: return _objectCamera;
        case UICameraType::UICamera: return _uiCamera;
        case UICameraType::TopLayerCamera: return _topLayerCamera;
        // The default camera also answers for unknown values.
        default: return _defaultCamera;
    }
}

std::optional<std::string_view> CameraManager::GetCameraLayerName(Cameralayer layer) {
    static constexpr std::string_view CameraLayer[] = {"", "DefaultCameraLayer", "PopUpCameraLayer"};
    // The value indexes the array, so names and enumerators must keep the same order, and values
    // outside it are refused.
    if (layer < Cameralayer::None || layer > Cameralayer::PopUp) return std::nullopt;
    return CameraLayer[static_cast<int>(layer)];
}

int CameraManager::GetCameraLayerIndex(Cameralayer layer) {
    const std::string_view name = GetCameraLayerName(layer).value_or("");
    // `None` has an empty name and an invalid layer has none; both give 0 without a lookup.
    return name.empty() ? 0 : Layers::Index(name);
}

}  // namespace Lumo
