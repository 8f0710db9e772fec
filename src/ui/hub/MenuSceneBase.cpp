/*
 * Puts a hub page under its parent node, marks it as prepared and sets its offsets to zero.
 */
#include "ui/hub/MenuSceneBase.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/WidgetRect.h"

namespace Lumo {

DESCRIBE(MenuSceneBase, CommonBehaviour) {
    MEMBERS(_objectPositionTracker);
}

void MenuSceneBase::SetMenuSize(WidgetRect& rect) {
    // Zero offsets lay the edges on the anchors.
    rect.SetOffsets(Vec2(0), Vec2(0));
}

void MenuSceneBase::PlaceUnder(Node& parent) {
    isActive = true;
    GetNode().SetParent(&parent);
    SetMenuSize(GetRect());
}

}  // namespace Lumo
