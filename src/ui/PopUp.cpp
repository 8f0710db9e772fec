/*
 * Opens and closes a pop-up, either with a tween or at once. Both ways register it with the
 * current scene and remove it again, and both drive the same group and dimmer. SetVisible changes
 * only what is seen, without touching the scene's pop-ups.
 */
#include "ui/PopUp.h"

#include "core/scene/SceneBase.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/graphics/Image.h"
#include "ui/effects/TweenAnimationUtility.h"

namespace Lumo {

DESCRIBE(PopUp, CommonBehaviour) {
    MEMBERS(_uiGroup, _bg, _popUpAlphaValue, _canvas, _cameraDependencyObjectList);
}

void PopUp::OnCreated() {
    // The frame template names its parts so.
    if (!_uiGroup) _uiGroup = GetNode().Find("Group");
    // References that are already set win; the search by name only fills the gaps.
    if (const Node* dimmer = _bg ? nullptr : GetNode().Find("Dimmer")) _bg = dimmer->Get<Image>();
    SetVisible(false);
}

void PopUp::AddPopUpIInterface() {
    if (SceneBase* scene = SceneBase::Current()) scene->AddPopUp(*this);
}

void PopUp::RemovePopUpIInterface() {
    if (SceneBase* scene = SceneBase::Current()) scene->RemovePopUp(*this);
}

void PopUp::ClosePopUp(bool) {
    Hide();
}

void PopUp::Show(std::function<void()> done) {
    _isOpen = true;
    AddPopUpIInterface();
    TweenAnimationUtility::OpenPopUpTween(_uiGroup, _bg, _popUpAlphaValue, std::move(done));
}

void PopUp::Hide(std::function<void()> done) {
    // The pop-up counts as closed from the start of the tween, not from its end.
    _isOpen = false;
    RemovePopUpIInterface();
    TweenAnimationUtility::ClosePopUpTween(_uiGroup, _bg, _popUpAlphaValue, std::move(done));
}

void PopUp::ShowAtOnce() {
    AddPopUpIInterface();
    SetVisible(true);
}

void PopUp::HideAtOnce() {
    RemovePopUpIInterface();
    SetVisible(false);
}

void PopUp::SetVisible(bool visible) {
    _isOpen = visible;
    if (_uiGroup) {
        // A tween still running would go on changing the group after this. The scale is then put
        // back to 1, as the tween may have stopped midway.
        Tweens::Cancel(*_uiGroup);
        _uiGroup->SetLocalScale(Vec3(1));
        _uiGroup->SetActive(visible);
    }
    if (!_bg) return;
    // An alpha of 0 stands for the default dimming, not for an invisible dimmer.
    _bg->SetAlpha(_popUpAlphaValue == 0 ? TweenAnimationUtility::POP_MAX_ALPHA_VALUE : _popUpAlphaValue);
    _bg->GetNode().SetActive(visible);
}

}  // namespace Lumo
