#pragma once

#include "core/CommonBehaviour.h"
#include "core/scene/IPopUp.h"

namespace Engine {
class Image;
}

namespace Lumo {

/// The base of every pop-up: a group over a dimmer, both hidden at first, and a place on the scene's pop-up stack.
/// A subclass that overrides `OnCreated` calls this one.
class PopUp : public CommonBehaviour, public IPopUp {
public:
    /// From `Show` until `Hide`.
    bool IsOpen() const { return _isOpen; }

    const std::vector<Ref<Canvas>>& canvas() const override { return _canvas; }
    const std::vector<Ref<Node>>& cameraDependencyObjectList() const override { return _cameraDependencyObjectList; }
    void AddPopUpIInterface() override;
    void RemovePopUpIInterface() override;
    /// By default, `Hide`.
    void ClosePopUp(bool isUnconditional) override;

protected:
    void OnCreated() override;

    /// Joins the stack and opens with the pop-up tween; `done` runs at its end.
    void Show(std::function<void()> done = {});
    /// Leaves the stack and closes with the pop-up tween.
    void Hide(std::function<void()> done = {});
    /// The same without a tween.
    void ShowAtOnce();
    void HideAtOnce();
    /// Shows or hides the group and the dimmer, and leaves the stack alone.
    void SetVisible(bool visible);

    Ref<Node> _uiGroup;
    /// May be absent.
    Ref<Image> _bg;
    /// The dimmer's alpha; 0 stands for the usual one.
    float _popUpAlphaValue = 0;

private:
    std::vector<Ref<Canvas>> _canvas;
    std::vector<Ref<Node>> _cameraDependencyObjectList;
    bool _isOpen = false;

    REFLECTED(PopUp)
};

}  // namespace Lumo
