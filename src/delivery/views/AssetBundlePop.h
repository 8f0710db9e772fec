#pragma once

#include "core/Singletons.h"
#include "ui/PopUp.h"

namespace Engine {
class Text;
}

namespace Lumo {

/// The title's question whether to download the missing bundles. The back key declines.
class AssetBundlePop : public SceneSingleton<AssetBundlePop, PopUp> {
public:
    /// Opening it again replaces the text and the callbacks.
    void OpenPop(const std::string& text, std::function<void()> confirm, std::function<void()> cancel);
    void ClosePop() { Hide(); }
    void ClosePopUp(bool) override { OnClickCancel(); }

    void OnClickConfirm() { Answer(Confirm); }
    void OnClickCancel() { Answer(Cancel); }

    std::function<void()> Confirm;
    std::function<void()> Cancel;

private:
    void Answer(std::function<void()> callback);

    Ref<Text> _descriptionText;

    REFLECTED(AssetBundlePop)
};

}  // namespace Lumo
