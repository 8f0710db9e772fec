#pragma once

#include "ui/hub/MenuSceneBase.h"

namespace Lumo {

/// The hub's Shop page.
class ShopSceneMenu : public MenuSceneBase {
public:
    void Initialize(Node& parent) override;

    REFLECTED(ShopSceneMenu)
};

}  // namespace Lumo
