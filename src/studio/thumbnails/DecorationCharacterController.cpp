/*
 * Shows and hides the avatar's backdrop, holder and rotation slider together.
 */
#include "studio/thumbnails/DecorationCharacterController.h"

#include "core/CommonUtility.h"
#include "engine/reflect/Describe.h"

namespace Lumo {

DESCRIBE(DecorationCharacterRotateUI, CommonBehaviour) {}

void DecorationCharacterRotateUI::SetCharacterRotateUI(bool enable, Node* avatar) {
    _avatar = avatar;
    GetNode().SetActive(enable);
}

DESCRIBE(DecorationCharacterController, CommonBehaviour) {
    MEMBERS(_bg, _characterObjectParent, _rotateUI);
}

void DecorationCharacterController::OnCreated() {
    SceneSingleton::OnCreated();
    // Only the backdrop is hidden here; the holder and the slider keep their state until
    // SetEnable.
    CommonUtility::SetActive(_bg, false);
}

void DecorationCharacterController::SetEnable(bool enable) {
    CommonUtility::SetActive({_bg, _characterObjectParent}, enable);
    // The slider gets null when disabled, so it keeps no hold on the avatar's node.
    if (_rotateUI) _rotateUI->SetCharacterRotateUI(enable, enable ? _characterObjectParent.Get() : nullptr);
}

}  // namespace Lumo
