#pragma once

#include "core/Singletons.h"
#include "ui/PopUp.h"

namespace Lumo {

/// Asks, once in an installation, whether the game may send reminders. Only its button closes it.
class PushAgreePop : public SceneSingleton<PushAgreePop, PopUp> {
public:
    void OpenePop();
    void ClosePopUp(bool) override {}

    void OnClickAgreeCheck();
    void OnClickAgree();

private:
    Ref<Node> _agreeCheckImage;
    bool _isAgreeCheck = true;

    REFLECTED(PushAgreePop)
};

}  // namespace Lumo
