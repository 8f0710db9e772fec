/*
 * Moves an object under the finger by keeping the offset between them that OnBeginDrag took. Each
 * step first asks the shared DragArea, if there is one, whether the move is allowed. OnDrag and
 * OnEndDrag act only while the Deco page shows, but the begin is reported on every page.
 */
#include "ui/drag/DragMoveDecorationObject.h"

#include "engine/reflect/Describe.h"
#include "engine/widgets/input/Pointers.h"
#include "ui/hub/Hub.h"

namespace Lumo {

DESCRIBE(DragMoveDecorationObject, CommonBehaviour) {
    MEMBERS(_moveObject, _dragRect);
}

Ref<DragArea>& DragArea::Current() {
    static Ref<DragArea> area;
    return area;
}

void DragMoveDecorationObject::Initialized() {
    SetPosition(Vec3(0));
    if (_moveObject) _moveObject->SetLocalScale(Vec3(1));
}

Vec3 DragMoveDecorationObject::CurrentPosition() const {
    return _moveObject ? _moveObject->LocalPosition() : Vec3(0);
}

void DragMoveDecorationObject::SetPosition(Vec3 position) {
    if (_moveObject) _moveObject->SetLocalPosition(position);
}

void DragMoveDecorationObject::SetDragSizeDelta(float width, float height) {
    if (_dragRect) _dragRect->SetSizeDelta({width, height});
}

void DragMoveDecorationObject::OnBeginDrag(const PointerEvent& event) {
    DragBeginCallback.Raise();
    // Both points are in world space. When the finger has no point on the touch rectangle, the
    // earlier offset stays.
    if (const auto finger = PointOf(event); finger && _moveObject) _offSetPos = *finger - _moveObject->Position();
}

void DragMoveDecorationObject::OnDrag(const PointerEvent& event) {
    if (!Hub::IsShowing(MainType::Deco) || Pointers::TouchCount() > 1) return;
    const std::optional<Vec3> finger = PointOf(event);
    if (!finger) return;
    if (_moveObject && MayMove(*finger - _offSetPos, *finger)) _moveObject->SetPosition(*finger - _offSetPos);
    // The delete light follows the finger itself, even when the object was refused the move.
    if (DragArea* area = DragArea::Current()) area->SetInside(area->CheckInsideDeleteImage(*finger));
}

void DragMoveDecorationObject::OnEndDrag(const PointerEvent& event) {
    if (!Hub::IsShowing(MainType::Deco)) return;
    DragEndCallback.Raise();
    const std::optional<Vec3> finger = PointOf(event);
    // Fetched after DragEndCallback, so a listener that changes the area is taken into account.
    const DragArea* area = DragArea::Current();
    if (finger && area && area->CheckInsideDeleteImage(*finger)) DeleteCallback.Raise();
}

std::optional<Vec3> DragMoveDecorationObject::PointOf(const PointerEvent& event) const {
    return _dragRect ? event.WorldPointOn(_dragRect->GetNode()) : std::nullopt;
}

bool DragMoveDecorationObject::MayMove(Vec3 to, Vec3 finger) const {
    const DragArea* area = DragArea::Current();
    // `_dragRect` is not null here: OnDrag calls this only after PointOf has found a finger, which
    // takes the rectangle.
    return !area || area->Bounds().MayMove(*_dragRect, to, finger);
}

}  // namespace Lumo
