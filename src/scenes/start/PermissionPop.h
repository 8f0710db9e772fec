#pragma once

#include "ui/PopUp.h"

namespace Engine {
class Text;
}

namespace Lumo {

/// Tells the player why the game needs the storage permission. Exactly one of its callbacks runs, once.
class PermissionPop : public PopUp {
public:
    using Callback = std::function<void()>;

    void OpenPop(const std::string& text, Callback confirm, Callback cancel, bool exitButton);
    /// The exit button, once shown, stays.
    void SetPopup(const std::string& text, Callback confirm, Callback cancel, bool exitButton);
    /// Counts as cancelling.
    void ClosePop() { Answer(Cancel); }
    void ClosePopUp(bool) override { ClosePop(); }

    void OnClickCinfirm() { Answer(Confirm); }
    void OnClickCancel() { ClosePop(); }

    Callback Confirm;
    Callback Cancel;

private:
    void Answer(Callback callback);

    Ref<Text> _getDescriptionText;
    Ref<Node> _exitButtonObj;

    REFLECTED(PermissionPop)
};

}  // namespace Lumo
