#pragma once

#include "core/Singletons.h"

namespace Lumo {

/// The slider that goes with the thumbnail panel's avatar.
class DecorationCharacterRotateUI : public CommonBehaviour {
public:
    void SetCharacterRotateUI(bool enable, Node* avatar);

private:
    Ref<Node> _avatar;

    REFLECTED(DecorationCharacterRotateUI)
};

/// The place where the thumbnail panel shows an avatar beside its list of parts.
class DecorationCharacterController : public SceneSingleton<DecorationCharacterController> {
public:
    /// Shows or hides the backdrop, the avatar's holder and the slider.
    void SetEnable(bool enable);

protected:
    void OnCreated() override;

private:
    Ref<Node> _bg, _characterObjectParent;
    Ref<DecorationCharacterRotateUI> _rotateUI;

    REFLECTED(DecorationCharacterController)
};

}  // namespace Lumo
