#pragma once

#include "core/CommonBehaviour.h"
#include "core/scene/IPopUp.h"

namespace Lumo {

/// The bar from which the picture is taken or shared, and the game's hashtag looked up. It covers the studio as a
/// pop-up does, so it stands on the pop-up stack while it shows, and the back key does what its back arrow does.
class PhotoStudioCaptureUI : public CommonBehaviour, public IPopUp {
public:
    void OnClickCapture();
    void OnClickShare();
    void OnClickTwitter();
    void OnClickInstagram();

    const std::vector<Ref<Canvas>>& canvas() const override { return _canvas; }
    const std::vector<Ref<Node>>& cameraDependencyObjectList() const override { return _cameraDependencyObjectList; }
    void AddPopUpIInterface() override;
    void RemovePopUpIInterface() override;
    /// Back to the studio's item menu.
    void ClosePopUp(bool isUnconditional) override;

protected:
    void OnEnabled() override { AddPopUpIInterface(); }
    void OnDisabled() override { RemovePopUpIInterface(); }

private:
    /// It has no canvas or camera of its own.
    std::vector<Ref<Canvas>> _canvas;
    std::vector<Ref<Node>> _cameraDependencyObjectList;

    REFLECTED(PhotoStudioCaptureUI)
};

}  // namespace Lumo
