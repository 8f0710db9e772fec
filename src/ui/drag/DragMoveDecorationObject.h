#pragma once

#include "core/CommonBehaviour.h"
#include "engine/scene/Event.h"
#include "engine/widgets/input/PointerEvent.h"
#include "ui/drag/DragBounds.h"

namespace Lumo {

/// Where things may be dragged, and where they are thrown away. Points are in the world.
class DragArea {
public:
    /// The photo studio's overlay puts itself here. Without one nothing limits a drag.
    static Ref<DragArea>& Current();

    /// Where a dragged thing may go.
    virtual DragBounds Bounds() const = 0;
    virtual bool CheckInsideDeleteImage(Vec3 position) const = 0;
    /// Lights the delete area.
    virtual void SetInside(bool isInside) = 0;

protected:
    ~DragArea() = default;
};

/// Moves an object over the photo stage with one finger, and reports when it is dropped on the delete area.
class DragMoveDecorationObject : public CommonBehaviour, public DragHandler {
public:
    /// Back to the origin, at scale one.
    void Initialized();
    /// The local position of the moved object.
    Vec3 CurrentPosition() const;
    void SetPosition(Vec3 position);
    /// The size of the touch rectangle.
    void SetDragSizeDelta(float width, float height);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// On any page.
    Event<> DragBeginCallback;
    /// Only in the photo studio, and in this order.
    Event<> DragEndCallback, DeleteCallback;

private:
    std::optional<Vec3> PointOf(const PointerEvent& event) const;
    bool MayMove(Vec3 to, Vec3 finger) const;

    Ref<Node> _moveObject;
    Ref<WidgetRect> _dragRect;
    Vec3 _offSetPos{0};

    REFLECTED(DragMoveDecorationObject)
};

}  // namespace Lumo
