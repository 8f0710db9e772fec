#pragma once

#include <optional>

#include "core/Singletons.h"
#include "engine/scene/Event.h"

namespace Engine {
class Camera;
}

namespace Lumo {

/// The ordinary canvases, the avatar, the pop-ups, and what stays above the rest.
enum class UICameraType { DefaultCamera, ObjectCamera, UICamera, TopLayerCamera };
DESCRIBE_ENUM(UICameraType, DefaultCamera, ObjectCamera, UICamera, TopLayerCamera)

enum class Cameralayer { None, Default, PopUp };

/// Holds the four cameras that live for the whole run.
class CameraManager : public PersistentSingleton<CameraManager> {
public:
    Camera* GetCamera(UICameraType type) const;
    Camera* DefaultUICamera() const { return _defaultCamera; }
    Camera* PopUpUICamera() const { return _uiCamera; }

    static std::optional<std::string_view> GetCameraLayerName(Cameralayer layer);
    static int GetCameraLayerIndex(Cameralayer layer);

    /// The pop-up camera switch. This build has no blur, so it stays off.
    bool IsEnblePopupCamera() const { return _isBlur; }
    void SetBlur(bool /*enable*/) {}
    void RefreshCameraSize() {}
    Event<bool> EnablePopUpCameraCallback;

private:
    Ref<Camera> _defaultCamera, _objectCamera, _uiCamera, _topLayerCamera;
    bool _isBlur = false;

    REFLECTED(CameraManager)
};

}  // namespace Lumo
