#pragma once

#include "core/CommonBehaviour.h"

namespace Lumo {

/// Leans its node toward the viewer, however its parent is turned. The hub's cameras look straight ahead, and this
/// lets a doll be seen a little from above, like the floors that she stands on.
class ViewTilt : public CommonBehaviour {
protected:
    void OnEnabled() override { OnLateFrame(); }
    void OnLateFrame() override;

private:
    float _degrees = 0;

    REFLECTED(ViewTilt)
};

}  // namespace Lumo
