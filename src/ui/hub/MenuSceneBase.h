#pragma once

#include "core/CommonBehaviour.h"

namespace Lumo {

/// A page of the hub. The pager shows one at a time, and prepares it each time it comes back into view.
class MenuSceneBase : public CommonBehaviour {
public:
    /// An override calls `PlaceUnder`, logs its tab event and prepares its content.
    virtual void Initialize(Node& /*parent*/) {}
    /// Stretches `rect` over its parent.
    static void SetMenuSize(WidgetRect& rect);
    void SetActive(bool active) { GetNode().SetActive(active); }

    /// Prepared since it was last hidden.
    bool isActive = false;

protected:
    /// Marks the page as prepared and makes it fill `parent`.
    void PlaceUnder(Node& parent);
    /// An override calls this one, and stops what the page runs. The pager also hides pages it never prepared.
    void OnDisabled() override { isActive = false; }

private:
    Ref<Node> _objectPositionTracker;

    REFLECTED(MenuSceneBase)
};

}  // namespace Lumo
