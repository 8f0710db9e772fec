#pragma once

#include "core/Singletons.h"
#include "ui/PopUp.h"

namespace Lumo {

/// The store over any page, for a player who has tapped something locked.
class StorePopup : public PersistentSingleton<StorePopup, PopUp> {
public:
    void OpenPop();
    void OnClickClose();
    void ClosePopUp(bool) override { OnClickClose(); }

    REFLECTED(StorePopup)
};

/// A place for an announcement of the day's package. It shows nothing in this build.
class RandomAdPackgePopup : public CommonBehaviour {
public:
    void OpenPopup() {}

    REFLECTED(RandomAdPackgePopup)
};

}  // namespace Lumo
